#include "vellumar/objects/picture.h"

#include <cstring>
#include <memory>
#include <tuple>

#include "com/component.h"

namespace vellumar {
namespace {

struct Unlocker {
  void operator()(const void*) const noexcept { GlobalUnlock(block); }
  HGLOBAL block;
};

// Read from the memory behind the stream: several objects share one stream, so its position is nobody's to move.
SafeArray BytesOf(IStream& stream) {
  HGLOBAL block = nullptr;
  if (FAILED(GetHGlobalFromStream(&stream, &block))) ThrowErrorAt(E_NOTIMPL);
  STATSTG status{};
  CheckHResultAt(stream.Stat(&status, STATFLAG_NONAME));
  if (status.cbSize.HighPart != 0 || status.cbSize.LowPart > GlobalSize(block)) ThrowErrorAt(E_UNEXPECTED);
  const ULONG size = status.cbSize.LowPart;

  SafeArray bytes(SafeArrayCreateVector(VT_UI1, 0, size));
  if (!bytes) ThrowErrorAt(E_OUTOFMEMORY);
  if (size == 0) return bytes;  // An empty block cannot be locked.
  const std::unique_ptr<const void, Unlocker> data(GlobalLock(block), Unlocker{block});
  if (!data) ThrowErrorAt(E_UNEXPECTED);
  std::memcpy(bytes->pvData, data.get(), size);
  return bytes;
}

ComPtr<IByteArray> NewHolder(SafeArray bytes) {
  const auto holder = CreateComponent<IByteArray>(CLSID_ByteArray, L"ByteArray");
  CheckHResultAt(holder->LoadFromSafeArray(bytes.get(), VARIANT_TRUE));
  std::ignore = bytes.release();  // The holder has taken them over.
  return holder;
}

// Null when the object has no picture, which its getter reports as a failure.
ComPtr<IByteArray> HolderOf(IVQNGraphicObjectInstance& object) {
  ComPtr<IStream> stream;
  CheckHResultAt(object.get_ImageData(&stream));
  ComPtr<IByteArray> holder;
  const HRESULT result = object.get_ImageByteArray(&holder);
  if (result == E_NOTIMPL && !stream) {
    SetErrorInfo(0, nullptr);
  } else {
    CheckHResultAt(result);
  }
  return holder;
}

}  // namespace

ComPtr<IByteArray> Picture::Holder() {
  if (!holder_.value() && stream_.value()) holder_.Put(NewHolder(BytesOf(*stream_.value())).Get());
  return holder_.value();
}

HRESULT Picture::GetHolder(IByteArray** out) {
  if (out) *out = nullptr;
  return AtBoundary([&] {
    if (!Holder()) ThrowErrorAt(E_NOTIMPL);
    return holder_.Get(out);
  });
}

// A target that is left without a holder loses its stream too, or its next read would bring its old picture back.
void Picture::CopyTo(IVQNGraphicObjectInstance& target, VARIANT_BOOL deep) {
  const ComPtr<IByteArray> holder = CloneOrShare(Holder(), deep);
  CheckHResultAt(target.put_ImageByteArray(holder.Get()));
  if (!holder) CheckHResultAt(target.put_ImageData(nullptr));
}

bool Picture::Equals(IVQNGraphicObjectInstance& other) {
  const ComPtr<IByteArray> own = Holder();
  return AreEqual(own.Get(), HolderOf(other).Get());
}

void Picture::Save(const TargetElement& element, const wchar_t* name, IUnknown* context) {
  Holder();
  holder_.Save(element, name, context);
}

void Picture::Load(const SourceElement& element, const wchar_t* name, IUnknown* context) {
  holder_.Load(element, name, context);
  if (!holder_.value()) stream_.Put(nullptr);
}

}  // namespace vellumar
