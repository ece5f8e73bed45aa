// JUCE links against libjpeg and libpng, which Debian does not have for MinGW. The instrument never
// reads or writes an image, so these stand in for them and refuse every call.

#include <stdexcept>

// The caller removes a C function's arguments, so one signature serves for all.
#define REFUSE(function)                                                                                     \
    extern "C" void function()                                                                               \
    {                                                                                                        \
        throw std::logic_error("built without image codecs: " #function);                                    \
    }

REFUSE(jpeg_CreateCompress)
REFUSE(jpeg_CreateDecompress)
REFUSE(jpeg_calc_output_dimensions)
REFUSE(jpeg_destroy_compress)
REFUSE(jpeg_destroy_decompress)
REFUSE(jpeg_finish_compress)
REFUSE(jpeg_finish_decompress)
REFUSE(jpeg_read_header)
REFUSE(jpeg_read_scanlines)
REFUSE(jpeg_resync_to_restart)
REFUSE(jpeg_set_defaults)
REFUSE(jpeg_set_quality)
REFUSE(jpeg_start_compress)
REFUSE(jpeg_start_decompress)
REFUSE(jpeg_write_scanlines)
REFUSE(png_create_info_struct)
REFUSE(png_create_read_struct)
REFUSE(png_create_write_struct)
REFUSE(png_destroy_read_struct)
REFUSE(png_destroy_write_struct)
REFUSE(png_get_IHDR)
REFUSE(png_get_io_ptr)
REFUSE(png_get_tRNS)
REFUSE(png_get_valid)
REFUSE(png_read_end)
REFUSE(png_read_image)
REFUSE(png_read_info)
REFUSE(png_set_IHDR)
REFUSE(png_set_add_alpha)
REFUSE(png_set_error_fn)
REFUSE(png_set_expand)
REFUSE(png_set_gray_to_rgb)
REFUSE(png_set_longjmp_fn)
REFUSE(png_set_packing)
REFUSE(png_set_read_fn)
REFUSE(png_set_sBIT)
REFUSE(png_set_shift)
REFUSE(png_set_strip_16)
REFUSE(png_set_write_fn)
REFUSE(png_write_end)
REFUSE(png_write_info)
REFUSE(png_write_rows)
