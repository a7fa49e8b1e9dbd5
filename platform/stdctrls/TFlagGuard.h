#pragma once
// TFlagGuard: sets a flag for the lifetime of a scope and restores its old
// value on every path out, exceptions included. The controls use it for
// re-entrancy and "this happens because of ..." flags.
class TFlagGuard {
public:
  explicit TFlagGuard(bool& Flag, bool Value = true) : FFlag(Flag), FOld(Flag) { FFlag = Value; }
  ~TFlagGuard() { FFlag = FOld; }
  TFlagGuard(const TFlagGuard&) = delete;
  TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
  bool& FFlag;
  bool FOld;
};
