#include <vector>

#include "companions/classes.h"
#include "companions/companion.h"
#include "xmlarchive/collections.h"

// IStrings can only append. This is how a copy empties its target when that is a list of this server.
struct IClearableStrings : IUnknown {
  STDMETHOD(Clear)() = 0;
};
__CRT_UUID_DECL(IClearableStrings, 0x6C0B7E52, 0x3A91, 0x4F6D, 0x9B, 0x24, 0xD1, 0x58, 0x7E, 0x0A, 0xC3, 0x69)

namespace vellumar {
namespace {

// The strings of a list as an entry of its property list. Each is kept up to its first NUL.
class TextItems final : private ItemListArchiveAdapter {
 public:
  long Count() const override { return static_cast<long>(items_.size()); }
  void Clear() override { items_.clear(); }

  HRESULT Get(long index, BSTR* out) const {
    if (!out) return E_POINTER;
    *out = nullptr;
    return Has(index) ? HandOut(items_[index].view(), out) : DISP_E_BADINDEX;
  }
  HRESULT Append(const wchar_t* text) {
    return AtBoundary([&] { items_.push_back(Bstr(text)); });
  }

  void CopyTo(IStrings& target, VARIANT_BOOL) const {
    if (CountOf(target) > 0) {
      const auto clearable = As<IClearableStrings>(&target);
      if (!clearable) ThrowErrorAt(E_NOINTERFACE);
      CheckHResultAt(clearable->Clear());
    }
    for (long i = 0; i < Count(); ++i) CheckHResultAt(target.Add(items_[i].Get()));
  }

  bool Equals(IStrings& other) const {
    if (CountOf(other) != Count()) return false;
    for (long i = 0; i < Count(); ++i) {
      Bstr item;
      CheckHResultAt(other.get_Item(i, item.Out()));
      if (!Has(i) || !BstrEquals(items_[i].Get(), item.Get())) return false;
    }
    return true;
  }

  void Save(const TargetElement& element, const wchar_t* item_name, IUnknown* context) const {
    WriteCollectionItems(element, item_name, *this, context);
  }
  void Load(const SourceElement& element, const wchar_t* item_name, IUnknown* context) {
    ReadCollectionItems(element.Get(), item_name, *this, context);
  }

 private:
  bool Has(long index) const { return index >= 0 && index < Count(); }

  static long CountOf(IStrings& list) {
    long count = 0;
    CheckHResultAt(list.get_Count(&count));
    return count;
  }

  // An empty string is written even where the context leaves out empty values, since it holds a place.
  void SaveItem(IXMLDOMElement* element, IUnknown*, long index) const override {
    WriteElementText(TargetElement(element), items_[index].c_str());
  }
  void LoadItem(IXMLDOMElement* element, IUnknown*) override { items_.push_back(ReadElementTextAs<Bstr>(element)); }

  std::vector<Bstr> items_;
};

// An ordered list of strings, such as the rendered lines of a field or the choices of a combo box.
class Strings final : public Companion<Strings, IStrings, IClearableStrings> {
 public:
  STDMETHODIMP get_Count(long* count) override { return Long(items_.Count()).Get(count); }
  STDMETHODIMP get_Item(long index, BSTR* item) override { return items_.Get(index, item); }
  STDMETHODIMP Add(BSTR item) override { return items_.Append(item); }

  STDMETHODIMP Clear() override {
    items_.Clear();
    return S_OK;
  }

  void Properties(auto& visit) { visit(L"String", items_); }

 private:
  TextItems items_;
};

}  // namespace

constinit const ClassOf<IStrings> kStrings = Define<Strings>(CLSID_Strings, L"Strings");

}  // namespace vellumar
