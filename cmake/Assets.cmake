# The library looks for its assets in the folder "assets" beside it.
find_program(ASSET_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)  # Debian's, which sees Debian's Python packages
find_program(ASSET_PYTHON python3 REQUIRED)

set(asset_folder ${CMAKE_BINARY_DIR}/assets)
set(asset_cache ${PROJECT_SOURCE_DIR}/build/asset-cache)
if(DEFINED ENV{VOSSARY_ASSET_CACHE})
    set(asset_cache $ENV{VOSSARY_ASSET_CACHE})
endif()

# Runs tools/build_<name>.py whenever one of its sources changes; the tool then redoes only what that touches.
function(add_asset_step name)
    cmake_parse_arguments(PARSE_ARGV 1 step "" "" "SOURCES;ARGUMENTS")
    list(TRANSFORM step_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${step_SOURCES})
    set(tool ${PROJECT_SOURCE_DIR}/tools/build_${name}.py)
    add_custom_command(
        OUTPUT ${asset_folder}/.${name}
        COMMAND ${ASSET_PYTHON} -B ${tool} --out ${asset_folder} --cache ${asset_cache} ${step_ARGUMENTS}
        COMMAND ${CMAKE_COMMAND} -E touch ${asset_folder}/.${name}
        DEPENDS ${tool} ${sources}
        COMMENT "Building ${name}"
        VERBATIM)
endfunction()

add_asset_step(assets ARGUMENTS --key ${VOSSARY_SHEET_KEY}
               SOURCES assets/art/*.py assets/animations/*.py assets/levels/* assets/tables/* tools/assetkit/*.py)
add_asset_step(sounds SOURCES assets/sound/*.py tools/soundkit/*.py)
add_custom_target(assets ALL DEPENDS ${asset_folder}/.assets ${asset_folder}/.sounds)
