#include <olectl.h>

#include "vellumar/common/model.h"
#include "vellumar/text/classes.h"

namespace vellumar {
namespace {

constexpr LONGLONG kDefaultSize = 10 * 10'000;  // Ten points, as a currency value.
constexpr DISPID kClassNameId = 100;

// A size in points: a currency value, which XML holds as its two halves.
class PointSize : public Scalar<CY> {
 public:
  PointSize() : Scalar(CY{.int64 = kDefaultSize}) {}

  bool Equals(const auto& accessors) const {
    CY other{};
    accessors.ReadOther(&other);
    return other.int64 == value().int64;
  }

  void Save(const TargetElement& element, const wchar_t*, IUnknown*) const {
    WriteLongProperty(element, L"Size.Low", value().Lo);
    WriteLongProperty(element, L"Size.High", value().Hi);
  }

  void Load(const SourceElement& element, const wchar_t*, IUnknown*) {
    CY size;
    size.Lo = ReadLongProperty(element, L"Size.Low");
    size.Hi = ReadLongProperty(element, L"Size.High");
    Put(size);
  }
};

// The face and character set of a new font, which follow the user's language.
struct DefaultFace {
  std::wstring name;
  short charset;

  static DefaultFace Find() {
    if (PRIMARYLANGID(GetUserDefaultLangID()) == LANG_JAPANESE) return {L"ＭＳ Ｐゴシック", SHIFTJIS_CHARSET};
    LOGFONTW gui_font{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof gui_font, &gui_font);
    return {gui_font.lfFaceName, DEFAULT_CHARSET};
  }
};

// A rendered font. Late-bound callers see it as an OLE font: the names come from a standard font object, and the
// values are this object's own.
class RuntimeFont final : public Persistable<RuntimeFont, Font, IDispatch, AliasOfMain<IFontDisp>, IQNPersistXml> {
 public:
  RuntimeFont() {
    static const DefaultFace face = DefaultFace::Find();
    CheckHResultAt(name_.Put(face.name.c_str()));
    charset_.Put(face.charset);

    FONTDESC standard{
        sizeof standard, name_.value().Get(), size_.value(), FW_NORMAL, face.charset, FALSE, FALSE, FALSE};
    CheckHResultAt(OleCreateFontIndirect(&standard, IID_PPV_ARGS(standard_font_.GetAddressOf())));
  }

  STDMETHODIMP GetTypeInfoCount(UINT* count) override { return standard_font_->GetTypeInfoCount(count); }

  STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_font_->GetTypeInfo(index, locale, info);
  }

  STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
    return standard_font_->GetIDsOfNames(iid, names, count, locale, ids);
  }

  STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* value,
                      EXCEPINFO* exception, UINT* bad_argument) override {
    const bool admitted =
        id == DISPID_FONT_NAME || (id >= DISPID_FONT_SIZE && id <= DISPID_FONT_CHARSET) || id == kClassNameId;
    return admitted ? Dispatch::Invoke(id, iid, locale, flags, arguments, value, exception, bad_argument) : E_NOTIMPL;
  }

  STDMETHODIMP get_Name(BSTR* value) override { return name_.Get(value); }
  STDMETHODIMP put_Name(BSTR value) override { return name_.Put(value); }
  STDMETHODIMP get_Size(CY* value) override { return size_.Get(value); }
  STDMETHODIMP put_Size(CY value) override { return size_.Put(value); }
  STDMETHODIMP get_Italic(VARIANT_BOOL* value) override { return italic_.Get(value); }
  STDMETHODIMP put_Italic(VARIANT_BOOL value) override { return italic_.Put(value); }
  STDMETHODIMP get_Underline(VARIANT_BOOL* value) override { return underline_.Get(value); }
  STDMETHODIMP put_Underline(VARIANT_BOOL value) override { return underline_.Put(value); }
  STDMETHODIMP get_Strikethrough(VARIANT_BOOL* value) override { return strikethrough_.Get(value); }
  STDMETHODIMP put_Strikethrough(VARIANT_BOOL value) override { return strikethrough_.Put(value); }
  STDMETHODIMP get_Charset(short* value) override { return charset_.Get(value); }
  STDMETHODIMP put_Charset(short value) override { return charset_.Put(value); }

  // Bold and Weight follow each other when either is put.
  STDMETHODIMP get_Bold(VARIANT_BOOL* value) override { return bold_.Get(value); }
  STDMETHODIMP put_Bold(VARIANT_BOOL value) override {
    const bool bold = value != VARIANT_FALSE;
    if (bold != (weight_.value() >= FW_BOLD)) weight_.Put(bold ? FW_BOLD : FW_NORMAL);
    return bold_.Put(value);
  }
  STDMETHODIMP get_Weight(short* value) override { return weight_.Get(value); }
  STDMETHODIMP put_Weight(short value) override {
    bold_.Put(ToVariantBool(value >= FW_BOLD));
    return weight_.Put(value);
  }

  void Properties(auto& visit) {
    using I = Font;
    visit(L"Name", name_, &I::get_Name, &I::put_Name);
    visit(L"Size", size_, &I::get_Size, &I::put_Size);
    visit(L"Bold", bold_, &I::get_Bold, &I::put_Bold);
    visit(L"Italic", italic_, &I::get_Italic, &I::put_Italic);
    visit(L"Underline", underline_, &I::get_Underline, &I::put_Underline);
    visit(L"Strikethrough", strikethrough_, &I::get_Strikethrough, &I::put_Strikethrough);
    visit(L"Weight", weight_, &I::get_Weight, &I::put_Weight);
    visit(L"Charset", charset_, &I::get_Charset, &I::put_Charset);
  }

 private:
  Text name_;
  PointSize size_;
  Flag bold_, italic_, underline_, strikethrough_;
  Short weight_ = FW_NORMAL;
  Short charset_;
  ComPtr<IFontDisp> standard_font_;
};

}  // namespace

constinit const ClassOf<Font> kRuntimeFont = Define<RuntimeFont>(CLSID_RuntimeFont, L"RuntimeFont");

}  // namespace vellumar
