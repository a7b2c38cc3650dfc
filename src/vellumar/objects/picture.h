#pragma once

#include "vellumar/common/properties.h"

namespace vellumar {

// A picture, as a stream and as a holder of bytes. The holder is made from the stream when it is first needed, and kept
// whatever stream is put afterwards. Copying, comparing and saving go by the holder alone.
class Picture {
 public:
  HRESULT GetStream(IStream** out) const { return stream_.Get(out); }
  HRESULT PutStream(IStream* stream) { return stream_.Put(stream); }

  // E_NOTIMPL when there is no picture, or its stream is not one over global memory.
  HRESULT GetHolder(IByteArray** out);
  HRESULT PutHolder(IByteArray* holder) { return holder_.Put(holder); }

  void CopyTo(IVQNGraphicObjectInstance& target, VARIANT_BOOL deep);
  bool Equals(IVQNGraphicObjectInstance& other);
  void Save(const TargetElement& element, const wchar_t* name, IUnknown* context);
  void Load(const SourceElement& element, const wchar_t* name, IUnknown* context);

 private:
  // The holder, made now if need be; null when there is no picture.
  ComPtr<IByteArray> Holder();

  Child<IStream> stream_;
  Child<IByteArray> holder_;
};

}  // namespace vellumar
