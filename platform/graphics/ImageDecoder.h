#pragma once
// Decoding picture files (BMP of 1, 4, 8, 16, 24 or 32 bits, and PNG) into
// Cairo ARGB32 surfaces, through stb_image.
#include <cairo.h>

#include <cstddef>

// A new surface (the caller destroys it), or null when the bytes are not a
// picture of a known format, or a BMP that ends before its pixels do.
cairo_surface_t* DecodeImage(const unsigned char* Data, std::size_t Size);
