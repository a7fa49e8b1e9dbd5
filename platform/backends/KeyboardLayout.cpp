/*
 * Maps characters to virtual-key codes and back, by arithmetic for letters and digits and by two
 * tables for shifted digits and punctuation. KeyForChar and PrintableForKey read the same tables
 * in opposite directions, so a changed entry alters both. ControlCharForKey needs no table.
 */
#include "drawgridse/platform/backends/KeyboardLayout.h"

#include "drawgridse/platform/core/Messages.h"

namespace dgse {

namespace {

// Punctuation keys of the US layout: the key, unshifted and shifted.
struct TPunctKey {
  Word VKey;
  char Plain;
  char Shifted;
};

constexpr Word VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD,
               VK_OEM_PERIOD = 0xBE, VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC,
               VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE;

constexpr TPunctKey kPunct[] = {
    {VK_OEM_1, ';', ':'},      {VK_OEM_PLUS, '=', '+'}, {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'},
    {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},    {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},
    {VK_OEM_5, '\\', '|'},     {VK_OEM_6, ']', '}'},    {VK_OEM_7, '\'', '"'},
};

// Indexed by the digit: '(' stands at 9, so Shift+9 types it.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

}  // namespace

namespace KeyboardLayout {

// Shift is set on every path, but VKey stays untouched when the result is false.
bool KeyForChar(char Ch, Word& VKey, bool& Shift) {
  Shift = false;
  if (Ch >= 'a' && Ch <= 'z') {
    VKey = static_cast<Word>(Ch - 'a' + 'A');
    return true;
  }
  if (Ch >= 'A' && Ch <= 'Z') {
    VKey = static_cast<Word>(Ch);
    Shift = true;
    return true;
  }
  if (Ch >= '0' && Ch <= '9') {
    VKey = static_cast<Word>(Ch);
    return true;
  }
  switch (Ch) {
    case ' ': VKey = VK_SPACE; return true;
    case '\t': VKey = VK_TAB; return true;
    // Both line ends become Return, which ControlCharForKey turns back into '\r' only.
    case '\r':
    case '\n': VKey = VK_RETURN; return true;
    case '\b': VKey = VK_BACK; return true;
    case 27: VKey = VK_ESCAPE; return true;
    default: break;
  }
  // The bound of 10 keeps the string's terminating zero out of the search, so character 0 finds no
  // key.
  for (int d = 0; d < 10; ++d)
    if (kShiftedDigits[d] == Ch) {
      VKey = static_cast<Word>('0' + d);
      Shift = true;
      return true;
    }
  for (const TPunctKey& k : kPunct) {
    if (k.Plain == Ch) {
      VKey = k.VKey;
      return true;
    }
    if (k.Shifted == Ch) {
      VKey = k.VKey;
      Shift = true;
      return true;
    }
  }
  return false;
}

char PrintableForKey(Word VKey, bool Shift) {
  // Letter keys carry the uppercase code: 'C' (67) without Shift gives 67 - 65 + 97 = 99, 'c'.
  if (VKey >= 'A' && VKey <= 'Z') return static_cast<char>(Shift ? VKey : VKey - 'A' + 'a');
  if (VKey >= '0' && VKey <= '9') return Shift ? kShiftedDigits[VKey - '0'] : static_cast<char>(VKey);
  if (VKey == VK_SPACE) return ' ';
  for (const TPunctKey& k : kPunct)
    if (k.VKey == VKey) return Shift ? k.Shifted : k.Plain;
  return 0;
}

char ControlCharForKey(Word VKey, bool Ctrl) {
  // Ctrl+C gives 67 - 65 + 1 = 3. A letter without Ctrl falls through to the switch and yields 0.
  if (Ctrl && VKey >= 'A' && VKey <= 'Z') return static_cast<char>(VKey - 'A' + 1);
  switch (VKey) {
    case VK_TAB: return '\t';
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return 27;
    case VK_BACK: return Ctrl ? 127 : '\b';
    default: return 0;
  }
}

}  // namespace KeyboardLayout

}  // namespace dgse
