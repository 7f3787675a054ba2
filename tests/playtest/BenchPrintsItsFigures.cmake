# A short bench, to see that it ends well and prints each figure alone on its line, and nothing else.
execute_process(COMMAND ${PLAYTEST} bench --rounds 1 --trips 11 RESULT_VARIABLE status OUTPUT_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "playtest bench ended with ${status}:\n${output}")
endif()
set(names step_vs_physics frame_vs_bare_draw draw_calls level_start_frames start_vs_bare_window peak_rss_mb
          rss_growth_percent)
set(expected "")
foreach(name ${names})
    string(APPEND expected "${name} -?[0-9]+(\\.[0-9]+)?\n")
endforeach()
if(NOT output MATCHES "^${expected}$")
    message(FATAL_ERROR "playtest bench printed:\n${output}")
endif()
