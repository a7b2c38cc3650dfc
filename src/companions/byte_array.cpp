/*
 * Keeps an array of bytes as a property and serves the same bytes as a stream. Bytes owns the
 * array and checks its shape, while ByteArray adds the position from which the stream reads. Read
 * and CopyTo both take their bytes through Advance, which limits the request and moves the
 * position. Calls that replace the bytes pass their result through Rewound, so that the position
 * starts again at zero.
 */
#include <algorithm>
#include <climits>
#include <span>

#include "companions/base64.h"
#include "companions/classes.h"
#include "companions/companion.h"

namespace vellumar {
namespace {

std::span<const BYTE> BytesOf(const VARIANT& value) {
  const auto bytes = ViewArray<BYTE>(value, VT_UI1);
  if (!bytes) ThrowErrorMessageAt(E_INVALIDARG, L"The value must be a one-dimensional array of bytes.");
  return *bytes;
}

// A property that is an array of bytes, possibly of none. XML holds it as base64.
class Bytes {
 public:
  std::span<const BYTE> view() const { return BytesOf(array_); }

  HRESULT Get(VARIANT* out) const {
    if (!out) return E_POINTER;
    VariantInit(out);
    return AtBoundary([&] { *out = MakeArray(VT_UI1, view()).Detach(); });
  }
  HRESULT Put(const VARIANT& value) {
    // The bytes are checked and copied before the assignment, so a value of the wrong shape leaves
    // the old array in place.
    return AtBoundary([&] { array_ = MakeArray(VT_UI1, BytesOf(value)); });
  }
  // The array stays the caller's when this fails.
  HRESULT TakeOver(const VARIANT& value) {
    return AtBoundary([&] {
      // Called for its check alone: it raises while the caller still owns the array, before
      // SafeArray takes hold of it on the next line.
      BytesOf(value);
      array_ = Variant(SafeArray(value.parray), VT_UI1);
    });
  }

  void CopyTo(const auto& accessors, VARIANT_BOOL) const { accessors.WriteOther(array_); }
  bool Equals(const auto& accessors) const {
    Variant other;
    accessors.ReadOther(other.Out());
    return std::ranges::equal(view(), BytesOf(other));
  }

  void Save(const TargetElement& element, const wchar_t* name, IUnknown* context) const {
    WriteWideStringProperty(element, name, ToBase64(view()), context);
  }
  void Load(const SourceElement& element, const wchar_t* name, IUnknown*) {
    array_ = MakeArray<BYTE>(VT_UI1, FromBase64(ReadBstrProperty(element, name).view()));
  }

 private:
  // Starts as an empty array and not as an empty VARIANT, which BytesOf would refuse.
  Variant array_ = MakeArray<BYTE>(VT_UI1, {});
};

// Holds the bytes of a picture or of a report's data, and is a read-only stream over them.
class ByteArray final : public Companion<ByteArray, IByteArray, IStream> {
 public:
  STDMETHODIMP get_Bytes(VARIANT* value) override { return bytes_.Get(value); }
  STDMETHODIMP put_Bytes(VARIANT value) override { return Rewound(bytes_.Put(value)); }

  STDMETHODIMP LoadFromSafeArray(SAFEARRAY* array, VARIANT_BOOL take_over) override {
    if (!array) return E_POINTER;
    // A plain VARIANT has no destructor, so it lends the array to either call without freeing it
    // afterwards.
    VARIANT borrowed{};
    borrowed.vt = VT_ARRAY | VT_UI1;
    borrowed.parray = array;
    return Rewound(take_over ? bytes_.TakeOver(borrowed) : bytes_.Put(borrowed));
  }

  STDMETHODIMP Load(IUnknown* node, IUnknown* context) override { return Rewound(Persistable::Load(node, context)); }

  void Properties(auto& visit) { visit(L"Bytes", bytes_, &IByteArray::get_Bytes, &IByteArray::put_Bytes); }

  // Meeting the end is not a failure. With 10 bytes and the position at 8, a request for 5 copies
  // 2 and returns S_OK, and a further one copies none, so the caller has to look at the count.
  STDMETHODIMP Read(void* buffer, ULONG count, ULONG* read) override {
    if (!buffer) return STG_E_INVALIDPOINTER;
    const std::span<const BYTE> part = Advance(count);
    std::ranges::copy(part, static_cast<BYTE*>(buffer));
    if (read) *read = static_cast<ULONG>(part.size());
    return S_OK;
  }

  STDMETHODIMP Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override {
    // Indexed by the origin: STREAM_SEEK_SET is 0, STREAM_SEEK_CUR is 1 and STREAM_SEEK_END is 2.
    const LONGLONG origins[] = {0, position_, static_cast<LONGLONG>(bytes_.view().size())};
    if (origin >= std::size(origins)) return STG_E_INVALIDFUNCTION;
    const LONGLONG from = origins[origin];
    // Compares before adding, so that the sum can neither fall below zero nor overflow. From 10, a
    // move of -10 is accepted and one of -11 is refused with the position unchanged. A target
    // beyond the end is allowed.
    if (move.QuadPart < -from || move.QuadPart > LLONG_MAX - from) return STG_E_INVALIDFUNCTION;
    position_ = from + move.QuadPart;
    if (position) position->QuadPart = position_;
    return S_OK;
  }

  STDMETHODIMP CopyTo(IStream* target, ULARGE_INTEGER count, ULARGE_INTEGER* read, ULARGE_INTEGER* written) override {
    if (!target) return STG_E_INVALIDPOINTER;
    const std::span<const BYTE> part = Advance(count.QuadPart);
    ULONG taken = 0;
    const HRESULT result = part.empty() ? S_OK : target->Write(part.data(), static_cast<ULONG>(part.size()), &taken);
    // The two counts can differ: the first is what left this stream, the second what the target
    // reported as written.
    if (read) read->QuadPart = part.size();
    if (written) written->QuadPart = taken;
    return result;
  }

  STDMETHODIMP Stat(STATSTG* status, DWORD) override {
    if (!status) return STG_E_INVALIDPOINTER;
    *status = {};
    status->type = STGTY_STREAM;
    status->cbSize.QuadPart = bytes_.view().size();
    status->grfMode = STGM_READ;
    return S_OK;
  }

  STDMETHODIMP Clone(IStream** out) override {
    if (!out) return STG_E_INVALIDPOINTER;
    *out = nullptr;
    return AtBoundary<Boundary::kQuiet>([&] {
      ComPtr<IStream> clone = As<IStream>(CloneOrShare(ComPtr<IByteArray>(GetThis()), VARIANT_TRUE));
      // The position is not among the Properties, so it is handed to the clone separately.
      CheckHResultAt(clone->Seek({.QuadPart = position_}, STREAM_SEEK_SET, nullptr));
      *out = clone.Detach();
    });
  }

  STDMETHODIMP Write(const void*, ULONG, ULONG*) override { return STG_E_ACCESSDENIED; }
  STDMETHODIMP SetSize(ULARGE_INTEGER) override { return STG_E_ACCESSDENIED; }
  STDMETHODIMP Commit(DWORD) override { return S_OK; }
  STDMETHODIMP Revert() override { return S_OK; }
  STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
  STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }

 private:
  // New bytes are read from their start.
  HRESULT Rewound(HRESULT loaded) {
    if (SUCCEEDED(loaded)) position_ = 0;
    return loaded;
  }

  // Up to that many bytes from the position, which moves past them.
  std::span<const BYTE> Advance(ULONGLONG count) {
    const std::span<const BYTE> all = bytes_.view();
    // A position beyond the end is cut to the size here, since subspan requires an offset within
    // the span. The part is then empty and the position stays where it was.
    const auto rest = all.subspan(static_cast<size_t>(std::min<ULONGLONG>(position_, all.size())));
    const auto part = rest.first(static_cast<size_t>(std::min<ULONGLONG>(count, rest.size())));
    position_ += part.size();
    return part;
  }

  Bytes bytes_;
  LONGLONG position_ = 0;
};

}  // namespace

constinit const ClassOf<IByteArray> kByteArray = Define<ByteArray>(CLSID_ByteArray, L"ByteArray");

}  // namespace vellumar
