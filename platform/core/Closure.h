#pragma once
// TClosure<R(Args...)>: the class library's event closure (a method bound to
// an object, or any callable).
//
// A closure is one pointer to a shared, immutable binding, so an unassigned
// event costs eight bytes and copying one is a counter increment. Binding a
// member function calls it through `obj->*method`, which goes through the
// virtual slot when the method is virtual: a subclass override is the one that
// runs. Two closures compare equal when they bind the same method to the same
// object (or are copies of the same binding), which is how code asks "is my
// handler still installed?".
#include <cstring>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace dgse {

template <class Sig>
class TClosure;

template <class R, class... A>
class TClosure<R(A...)> {
  struct Impl {
    int Refs = 1;
    const void* Object = nullptr;
    virtual ~Impl() = default;
    virtual R Call(A... args) const = 0;
    virtual bool SameBinding(const Impl& other) const { return this == &other; }
    // For method bindings: the member pointer's type and bytes.
    virtual const std::type_info* MethodType() const { return nullptr; }
    virtual const void* MethodBytes() const { return nullptr; }
  };

  template <class C, class M>
  struct MethodImpl final : Impl {
    C* Obj;
    M Method;
    MethodImpl(C* o, M m) : Obj(o), Method(m) { this->Object = o; }
    R Call(A... args) const override { return (Obj->*Method)(std::forward<A>(args)...); }
    const std::type_info* MethodType() const override { return &typeid(M); }
    const void* MethodBytes() const override { return &Method; }
    // The same method on the same object, whatever static type it was bound through.
    bool SameBinding(const Impl& other) const override {
      return other.Object == this->Object && other.MethodType() && *other.MethodType() == typeid(M) &&
             std::memcmp(other.MethodBytes(), &Method, sizeof(M)) == 0;
    }
  };

  template <class F>
  struct FunctorImpl final : Impl {
    F Fn;
    explicit FunctorImpl(F f) : Fn(std::move(f)) {}
    R Call(A... args) const override { return const_cast<F&>(Fn)(std::forward<A>(args)...); }
  };

public:
  TClosure() noexcept = default;
  TClosure(std::nullptr_t) noexcept {}

  // Binds a member function of C (or of a base of C) to obj.
  template <class C, class B>
  TClosure(C* obj, R (B::*method)(A...)) {
    static_assert(std::is_base_of_v<B, C>, "method must belong to the object's class");
    if (obj) FImpl = new MethodImpl<C, R (B::*)(A...)>(obj, method);
  }

  template <class C, class B>
  TClosure(C* obj, R (B::*method)(A...) const) {
    static_assert(std::is_base_of_v<B, C>, "method must belong to the object's class");
    if (obj) FImpl = new MethodImpl<C, R (B::*)(A...) const>(obj, method);
  }

  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TClosure> &&
                                              !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                                              std::is_invocable_r_v<R, F&, A...>>>
  TClosure(F&& fn) : FImpl(new FunctorImpl<std::decay_t<F>>(std::forward<F>(fn))) {}

  TClosure(const TClosure& other) noexcept : FImpl(other.FImpl) {
    if (FImpl) ++FImpl->Refs;
  }
  TClosure(TClosure&& other) noexcept : FImpl(other.FImpl) { other.FImpl = nullptr; }
  TClosure& operator=(const TClosure& other) noexcept {
    if (other.FImpl) ++other.FImpl->Refs;
    Release();
    FImpl = other.FImpl;
    return *this;
  }
  TClosure& operator=(TClosure&& other) noexcept {
    if (this != &other) {
      Release();
      FImpl = other.FImpl;
      other.FImpl = nullptr;
    }
    return *this;
  }
  TClosure& operator=(std::nullptr_t) noexcept {
    Release();
    return *this;
  }
  ~TClosure() { Release(); }

  bool Assigned() const noexcept { return FImpl != nullptr; }
  explicit operator bool() const noexcept { return Assigned(); }
  void Clear() noexcept { Release(); }

  // The bound object (the closure's "Data"), null for unbound callables.
  const void* GetObject() const noexcept { return FImpl ? FImpl->Object : nullptr; }

  // Calling an unassigned closure does nothing: event sites test Assigned()
  // first, and this keeps a missed test from becoming a crash.
  R operator()(A... args) const {
    if (!FImpl) {
      if constexpr (std::is_void_v<R>) return;
      else return R();
    }
    // Keep the binding alive while it runs: a handler may clear or replace
    // the very event that called it.
    Impl* keep = FImpl;
    ++keep->Refs;
    struct Guard {
      Impl* p;
      ~Guard() {
        if (--p->Refs == 0) delete p;
      }
    } guard{keep};
    return keep->Call(std::forward<A>(args)...);
  }

  friend bool operator==(const TClosure& a, const TClosure& b) noexcept {
    if (a.FImpl == b.FImpl) return true;
    if (!a.FImpl || !b.FImpl) return false;
    return a.FImpl->SameBinding(*b.FImpl);
  }
  friend bool operator!=(const TClosure& a, const TClosure& b) noexcept { return !(a == b); }
  friend bool operator==(const TClosure& a, std::nullptr_t) noexcept { return !a.FImpl; }
  friend bool operator!=(const TClosure& a, std::nullptr_t) noexcept { return a.FImpl != nullptr; }

private:
  Impl* FImpl = nullptr;
  void Release() noexcept {
    if (FImpl && --FImpl->Refs == 0) delete FImpl;
    FImpl = nullptr;
  }
};

// Every event member is one pointer; components carry dozens of them.
static_assert(sizeof(TClosure<void()>) == sizeof(void*));

// Shorthand for binding: Bind(this, &TMyGrid::Handler).
template <class Sig, class C, class M>
TClosure<Sig> Bind(C* obj, M method) {
  return TClosure<Sig>(obj, method);
}

}  // namespace dgse
