/*
 * Carries an error's text and help context from the throw to the handler. The base class holds
 * both, and the macro-made classes add nothing but a type, so a handler selects errors by where
 * they sit in the hierarchy.
 */
#pragma once
// The runtime's exception classes. All derive from std::exception, so a host
// that catches std::exception sees them; what() is the Message.
#include <exception>

#include "drawgridse/platform/core/AnsiString.h"

namespace dgse {

class Exception : public std::exception {
public:
  explicit Exception(const AnsiString& msg, int helpContext = 0) : FMessage(msg), FHelpContext(helpContext) {}
  ~Exception() override = default;

  // The pointer leads into FMessage's block: use it before SetMessage replaces the text or the
  // exception is destroyed.
  const char* what() const noexcept override { return FMessage.c_str(); }

  AnsiString GetMessage() const { return FMessage; }
  void SetMessage(const AnsiString& msg) { FMessage = msg; }
  int GetHelpContext() const { return FHelpContext; }
  void SetHelpContext(int ctx) { FHelpContext = ctx; }

protected:
  AnsiString FMessage;
  int FHelpContext;
};

// Base must accept the same message and context pair, since the generated constructor just passes
// them on.
#define DGSE_DECLARE_EXCEPTION(Name, Base)                                                \
  class Name : public Base {                                                              \
  public:                                                                                 \
    explicit Name(const AnsiString& msg, int helpContext = 0) : Base(msg, helpContext) {} \
  };

// A base must be listed before the classes derived from it, as EIntError is before ERangeError.
// Catching EIntError also takes ERangeError, so a handler for the derived class has to come first.
DGSE_DECLARE_EXCEPTION(EConvertError, Exception)
DGSE_DECLARE_EXCEPTION(EResNotFound, Exception)
DGSE_DECLARE_EXCEPTION(EInvalidOperation, Exception)
DGSE_DECLARE_EXCEPTION(EInvalidGridOperation, Exception)
DGSE_DECLARE_EXCEPTION(EInvalidPointer, Exception)
DGSE_DECLARE_EXCEPTION(EListError, Exception)
DGSE_DECLARE_EXCEPTION(EStringListError, EListError)
DGSE_DECLARE_EXCEPTION(EComponentError, Exception)
DGSE_DECLARE_EXCEPTION(EOutOfMemory, Exception)
DGSE_DECLARE_EXCEPTION(EOutOfResources, Exception)
DGSE_DECLARE_EXCEPTION(EIntError, Exception)
DGSE_DECLARE_EXCEPTION(ERangeError, EIntError)
DGSE_DECLARE_EXCEPTION(EMathError, Exception)
DGSE_DECLARE_EXCEPTION(EOverflow, EMathError)
DGSE_DECLARE_EXCEPTION(EZeroDivide, EMathError)
DGSE_DECLARE_EXCEPTION(EInvalidArgument, EMathError)
DGSE_DECLARE_EXCEPTION(EFOpenError, Exception)
DGSE_DECLARE_EXCEPTION(EInvalidGraphic, Exception)
DGSE_DECLARE_EXCEPTION(EInvalidGraphicOperation, Exception)

}  // namespace dgse
