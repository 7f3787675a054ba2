"""What the sources under assets/ use to declare pictures, animations, particles and fonts. See docs/assets.md."""
from .armature import Armature
from .catalog import AssetError, data_file
from .fonts import bitmap_font, text_width
from .particles import particles
from .picture import BOTTOM, CENTRE, TOP_LEFT, define
from .sheets import frame, picture_file
