#include "support/type_browser.h"

#include "com/type_library.h"

namespace vellumar::test {
namespace {

TYPEATTR AttributesOf(ITypeInfo* type) {
  TYPEATTR* lent;
  Ok(type->GetTypeAttr(&lent));
  const TYPEATTR attributes = *lent;
  type->ReleaseTypeAttr(lent);
  return attributes;
}

std::wstring NameOf(ITypeInfo* type, MEMBERID member) {
  Bstr name;
  Ok(type->GetDocumentation(member, name.Out(), nullptr, nullptr, nullptr));
  return name.c_str();
}

ComPtr<ITypeInfo> Resolve(ITypeInfo* from, HREFTYPE reference) {
  ComPtr<ITypeInfo> type;
  Ok(from->GetRefTypeInfo(reference, &type));
  return type;
}

void DescribeType(ITypeInfo* owner, const TYPEDESC& description, Property& property) {
  if (description.vt == VT_PTR) return DescribeType(owner, *description.lptdesc, property);
  property.type = description.vt;
  if (description.vt != VT_USERDEFINED) return;

  const ComPtr<ITypeInfo> type = Resolve(owner, description.hreftype);
  const TYPEATTR attributes = AttributesOf(type.Get());
  if (attributes.typekind == TKIND_ALIAS) return DescribeType(type.Get(), attributes.tdescAlias, property);
  property.type = attributes.typekind == TKIND_ENUM ? VT_I4 : VT_UNKNOWN;
  property.interface_id = attributes.guid;
  for (UINT i = 0; i < attributes.cVars; ++i) {
    VARDESC* constant;
    Ok(type->GetVarDesc(i, &constant));
    property.names.push_back(constant->lpvarValue->lVal);
    type->ReleaseVarDesc(constant);
  }
}

void DescribeMembers(ITypeInfo* type, Class& of) {
  for (UINT i = 0; i < AttributesOf(type).cFuncs; ++i) {
    FUNCDESC* member;
    Ok(type->GetFuncDesc(i, &member));
    if (member->invkind == INVOKE_PROPERTYGET && member->cParams == 0 && member->memid != DISPID_NEWENUM) {
      Property& property = of.properties.emplace_back();
      property.name = NameOf(type, member->memid);
      property.id = member->memid;
      DescribeType(type, member->elemdescFunc.tdesc, property);
    } else if (member->invkind == INVOKE_PROPERTYPUT && member->cParams == 1) {
      of.properties.back().writable = true;  // A put follows its get.
    } else if (member->invkind == INVOKE_FUNC && member->cParams == 0 && member->elemdescFunc.tdesc.vt != VT_VOID) {
      if (!(member->wFuncFlags & FUNCFLAG_FRESTRICTED)) of.questions.push_back(member->memid);
    }
    type->ReleaseFuncDesc(member);
  }
}

std::vector<Class> RegisteredClassesOf(std::initializer_list<TypeLibrary> libraries) {
  std::vector<Class> classes;
  for (const TypeLibrary& id : libraries) {
    ComPtr<ITypeLib> library;
    Ok(LoadRegTypeLib(id.id, id.major_version, id.minor_version, LOCALE_NEUTRAL, &library));
    for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
      ComPtr<ITypeInfo> type;
      Ok(library->GetTypeInfo(i, &type));
      const TYPEATTR attributes = AttributesOf(type.Get());
      ComPtr<IClassFactory> factory;
      if (attributes.typekind != TKIND_COCLASS ||
          FAILED(CoGetClassObject(attributes.guid, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(&factory)))) {
        continue;
      }
      HREFTYPE reference;
      Ok(type->GetRefTypeOfImplType(0, &reference));
      const ComPtr<ITypeInfo> main = Resolve(type.Get(), reference);
      classes.push_back({NameOf(type.Get(), MEMBERID_NIL), attributes.guid, AttributesOf(main.Get()).guid, {}, {}});
      DescribeMembers(main.Get(), classes.back());
    }
  }
  return classes;
}

HRESULT Invoke(IDispatch* object, DISPID id, WORD kind, DISPPARAMS arguments, VARIANT* value) {
  EXCEPINFO exception{};
  const HRESULT result = object->Invoke(id, IID_NULL, LOCALE_NEUTRAL, kind, &arguments, value, &exception, nullptr);
  for (BSTR text : {exception.bstrSource, exception.bstrDescription, exception.bstrHelpFile}) Bstr::Adopt(text);
  return result == DISP_E_EXCEPTION ? exception.scode : result;
}

Variant Answer(IDispatch* object, DISPID id, WORD kind, DISPPARAMS arguments = {}) {
  Variant value;
  const HRESULT result = Invoke(object, id, kind, arguments, value.Out());
  if (FAILED(result)) {
    value.Out()->vt = VT_ERROR;
    value.scode = result;
  }
  return value;
}

}  // namespace

std::wstring Class::ProgId() const {
  const bool context = clsid == CLSID_ViewContext || clsid == CLSID_DebugInformation;
  return (context ? L"Vellumar." : L"QuillonReports.") + name;
}

const std::vector<Class>& ProductClasses() {
  static const std::vector<Class> classes = RegisteredClassesOf({kVellumarLibrary});
  return classes;
}

const std::vector<Class>& CompanionClasses() {
  static const std::vector<Class> classes =
      RegisteredClassesOf({kReportDefinitionLibrary, kDataDefinitionLibrary, kCommonModelLibrary});
  return classes;
}

Variant Converted(Variant value, VARTYPE type) {
  Ok(VariantChangeTypeEx(&value, &value, LOCALE_INVARIANT, 0, type));
  return value;
}

Variant ObjectValue(ComPtr<IDispatch> object) {
  Variant value;
  value.vt = VT_DISPATCH;
  value.pdispVal = object.Detach();
  return value;
}

Variant Read(IDispatch* object, DISPID id) { return Answer(object, id, DISPATCH_PROPERTYGET); }

Variant ReadItem(IDispatch* collection, long index) {
  Variant argument(index);
  return Answer(collection, DISPID_VALUE, DISPATCH_PROPERTYGET, {&argument, nullptr, 1, 0});
}

Variant Ask(IDispatch* object, DISPID question) { return Answer(object, question, DISPATCH_METHOD); }

HRESULT Write(IDispatch* object, DISPID id, const VARIANT& value) {
  DISPID named = DISPID_PROPERTYPUT;
  return Invoke(object, id, DISPATCH_PROPERTYPUT, {const_cast<VARIANT*>(&value), &named, 1, 1}, nullptr);
}

HRESULT Call(IDispatch* object, DISPID id, const VARIANT& argument) {
  return Invoke(object, id, DISPATCH_METHOD, {const_cast<VARIANT*>(&argument), nullptr, 1, 0}, nullptr);
}

}  // namespace vellumar::test
