/*
 * Replaces ALSA's process-wide error handler with one that ignores its arguments, so nothing is
 * printed.
 */
#include "drawgridse/platform/backends/AlsaQuiet.h"

#include <alsa/asoundlib.h>

namespace dgse {

namespace {

void Discard(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

namespace AlsaQuiet {

void Install() { snd_lib_error_set_handler(Discard); }

}  // namespace AlsaQuiet

}  // namespace dgse
