// stb's font rasteriser is third-party C code compiled in one file.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
