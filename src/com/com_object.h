#pragma once

#include <objbase.h>

#include <atomic>

namespace vellumar {

struct ComClass;

// What every object of the server has: a reference count, an identity and, when it is aggregated, an outer object.
// Classes derive from it through Implements.
class ComObject {
 public:
  static constexpr bool kAggregatable = true;

  ComObject() = default;
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;
  virtual ~ComObject() = default;

  // The maker's part of construction. The object starts with one reference, which is the maker's.
  void Bind(const ComClass& made_as, IUnknown* outer) noexcept {
    class_ = &made_as;
    if (outer) controller_ = outer;
  }

  // The object's own IUnknown, which never delegates to an outer object.
  IUnknown* Inner() noexcept { return &inner_; }

  // The interface without a new reference; null when the object does not have it.
  virtual IUnknown* FindInterface(REFIID iid) noexcept = 0;

 protected:
  const ComClass& Class() const noexcept { return *class_; }
  IUnknown& Controller() const noexcept { return *controller_; }

 private:
  class InnerUnknown final : public IUnknown {
   public:
    explicit InnerUnknown(ComObject& object) : object_(object) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

   private:
    ComObject& object_;
    std::atomic<ULONG> references_ = 1;
  };

  void Destroy() noexcept;

  InnerUnknown inner_{*this};
  IUnknown* controller_ = &inner_;
  const ComClass* class_ = nullptr;
  ComObject* next_to_destroy_ = nullptr;
};

}  // namespace vellumar
