/*
 * Prepares the engine's art stores for the menus: one function passes on the sheet key, the other
 * registers sheets by name and then animation files.
 */
#include "Classes/Core/SharedArt.h"

#include "engine/animation/ArmatureData.h"

using namespace engine;

void setSheetKey() {
    // The key comes from a macro set at build time, and its four parts must keep their order.
    constexpr SheetKey kKey{VOSSARY_SHEET_KEY};
    for (int part = 0; part < 4; ++part) textures().setSheetKeyPart(part, kKey[part]);
}

void registerHomeArt() {
    for (const char* sheet :
         {"sprite_sheet_start_menu.plist", "sprite_sheet_pakrit.plist", "sprite_sheet_batchnode.plist",
          "processingBatchNode.plist", "sprite_sheet_board_start_menu.plist", "sprite_sheet_board1.plist",
          "sprite_sheet_board2.plist", "sprite_sheet_button.plist", "sprite_sheet1.plist"}) {
        frames().addSheet(sheet);
    }
    for (const char* file :
         {"Effects/MainMenu.ExportJson", "Effects/Taskboard.ExportJson", "Effects/GeneralAnimation.ExportJson"}) {
        armatures().addFile(file);
    }
}
