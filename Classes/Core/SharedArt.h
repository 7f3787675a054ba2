#pragma once

// Hands the engine the key of the enciphered sheets, which the build also gave to the packer.
void setSheetKey();

// Registers the sheets and animations of the home menu, with those that every later scene draws from.
void registerHomeArt();
