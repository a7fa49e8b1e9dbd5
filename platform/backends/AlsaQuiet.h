#pragma once

namespace dgse {

// AlsaQuiet: keeps the ALSA library, which SDL's audio loads, from writing
// its errors to standard error.
//
// On a machine without a sound card (a server, a container, Xvfb) opening
// SDL's audio makes libasound print eight lines about the missing card and
// the unknown "default" device. The beep is then silent, as it should be;
// the terminal is no place for why. Everything SDL needs to know it still
// gets from the calls' results.
namespace AlsaQuiet {

// Idempotent; before the first audio call.
void Install();

}  // namespace AlsaQuiet

}  // namespace dgse
