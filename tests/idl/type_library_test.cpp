// The registered type libraries, as a client that browses them sees them.

#include <windows.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/lib/bstr.h"
#include "shared/lib/com_ptr.h"
#include "vellumar.h"

namespace vellumar {
namespace {

using std::wstring;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

// Throws, so helpers that return a value need no error path of their own, and GoogleTest reports
// the exception as a failure. The code appears as a signed decimal: E_FAIL reads -2147467259.
void Must(HRESULT result) {
  if (FAILED(result)) throw std::runtime_error("type information failed with " + std::to_string(result));
}

wstring TextOf(const GUID& guid) {
  // The text of a GUID has 38 characters with its braces, and the terminator makes 39.
  wchar_t text[40];
  StringFromGUID2(guid, text, std::size(text));
  return text;
}

// A description that a type or a library lends out until it is given back.
template <class Description, class Owner>
auto Borrowed(Description* description, Owner* owner, void (STDMETHODCALLTYPE Owner::*give_back)(Description*)) {
  // The deleter holds a bare pointer to the owner and no reference, so the owner must outlive the
  // result.
  auto deleter = [=](Description* lent) { (owner->*give_back)(lent); };
  return std::unique_ptr<Description, decltype(deleter)>(description, deleter);
}

// Holds copies and counted references only, so it stays valid after the function description it
// was read from has been given back.
struct Parameter {
  VARTYPE type;
  USHORT flags;
  bool defaults_to_true;
  ComPtr<ITypeInfo> named_type;  // What it is, or points to, unless that is built in.
};

struct Member {
  wstring name;
  wstring help;
  DISPID id;
  INVOKEKIND kind;
  // The byte offset in the function table divided by the pointer size: 56 bytes on 64-bit give 7.
  size_t slot;
  std::vector<Parameter> parameters;
};

// One type description. A dual interface is seen from its function-table side, with its own members only.
class Type {
 public:
  // MEMBERID_NIL asks for the name and help of the type itself instead of one of its members.
  explicit Type(ComPtr<ITypeInfo> info) : info_(info) {
    Bstr name_text, help_text;
    Must(info_->GetDocumentation(MEMBERID_NIL, name_text.Out(), help_text.Out(), nullptr, nullptr));
    name = name_text.view();
    help = help_text.view();
    // Has to come before the switch to the function-table side. The public attributes therefore
    // still describe a dual interface as TKIND_DISPATCH, which the count of the types relies on.
    attributes = Attributes();
    if (IsDual() && attributes.typekind == TKIND_DISPATCH) info_ = Implemented(-1);
  }

  bool IsDual() const { return attributes.wTypeFlags & TYPEFLAG_FDUAL; }

  // For a class, index 0 is its first interface; for an interface it is the base. The special
  // index -1 leads from the dispatch side of a dual interface to its function-table side.
  ComPtr<ITypeInfo> Implemented(int index) const {
    HREFTYPE reference;
    Must(info_->GetRefTypeOfImplType(index, &reference));
    return Resolve(reference);
  }

  int ImplementedFlags(int index) const {
    int flags;
    Must(info_->GetImplTypeFlags(index, &flags));
    return flags;
  }

  std::vector<Member> Members() const {
    std::vector<Member> members;
    // Calls Attributes() and not the stored attributes, because for a dual interface those belong
    // to the dispatch side, whose number of functions does not fit info_.
    for (int i = 0; i < Attributes().cFuncs; ++i) members.push_back(MemberAt(i));
    return members;
  }

  // A property's getter and setter share one name, so the kind is needed to tell them apart. A
  // missing member throws.
  Member Find(const wstring& member_name, INVOKEKIND kind = INVOKE_PROPERTYGET) const {
    for (const Member& member : Members()) {
      if (member.name == member_name && member.kind == kind) return member;
    }
    throw std::runtime_error("no member " + testing::PrintToString(member_name));
  }

  wstring name;
  wstring help;
  TYPEATTR attributes;

 private:
  TYPEATTR Attributes() const {
    TYPEATTR* lent;
    Must(info_->GetTypeAttr(&lent));
    // The structure is copied before the temporary gives the original back. Pointers inside the
    // copy must not be followed afterwards.
    return *Borrowed(lent, info_.Get(), &ITypeInfo::ReleaseTypeAttr);
  }

  ComPtr<ITypeInfo> Resolve(HREFTYPE reference) const {
    ComPtr<ITypeInfo> info;
    Must(info_->GetRefTypeInfo(reference, &info));
    return info;
  }

  Member MemberAt(int index) const {
    FUNCDESC* lent;
    Must(info_->GetFuncDesc(index, &lent));
    const auto function = Borrowed(lent, info_.Get(), &ITypeInfo::ReleaseFuncDesc);
    Bstr member_name, member_help;
    Must(info_->GetDocumentation(function->memid, member_name.Out(), member_help.Out(), nullptr, nullptr));
    // The parameters start out empty and are filled in below while the function description is
    // still on loan.
    Member member{member_name.c_str(),
                  member_help.c_str(),
                  function->memid,
                  function->invkind,
                  function->oVft / sizeof(void*),
                  {}};
    for (int i = 0; i < function->cParams; ++i) member.parameters.push_back(Describe(function->lprgelemdescParam[i]));
    return member;
  }

  Parameter Describe(const ELEMDESC& element) const {
    // Strips every level of pointer, so a getter's BSTR* becomes VT_BSTR and an interface behind
    // two pointers becomes VT_USERDEFINED.
    const TYPEDESC* type = &element.tdesc;
    while (type->vt == VT_PTR) type = type->lptdesc;
    // A default value may be looked at only if PARAMFLAG_FHASDEFAULT is set, so that test has to
    // come first. The -1 is VARIANT_TRUE.
    const PARAMDESC& passing = element.paramdesc;
    return {type->vt, passing.wParamFlags,
            (passing.wParamFlags & PARAMFLAG_FHASDEFAULT) && passing.pparamdescex->varDefaultValue.boolVal == -1,
            type->vt == VT_USERDEFINED ? Resolve(type->hreftype) : nullptr};
  }

  ComPtr<ITypeInfo> info_;
};

// Looks the library up by its registration, so it has to be registered on the machine that runs
// the tests.
ComPtr<ITypeLib> Library(const GUID& id = LIBID_VELLUMARLib, WORD major = 9, WORD minor = 2) {
  ComPtr<ITypeLib> library;
  Must(LoadRegTypeLib(id, major, minor, LOCALE_NEUTRAL, &library));
  return library;
}

wstring NameOf(const ComPtr<ITypeLib>& library) {
  Bstr name;
  Must(library->GetDocumentation(-1, name.Out(), nullptr, nullptr, nullptr));
  return name.c_str();
}

Type TypeOf(const GUID& id, const ComPtr<ITypeLib>& library = Library()) {
  ComPtr<ITypeInfo> info;
  Must(library->GetTypeInfoOfGuid(id, &info));
  return Type(info);
}

// widl adds a copy of each imported interface that a class names, and of the GUID inside STATSTG.
bool IsAddedByWidl(const Type& type) {
  static const std::set<wstring> kCopies = {
      L"Font", L"IndentAndSpacingFormat", L"StringFieldFormat", L"TabStop", L"TabStops", L"GUID"};
  return kCopies.contains(type.name) || type.name.starts_with(L"__WIDL_");
}

std::vector<Type> ModelTypes() {
  const ComPtr<ITypeLib> library = Library();
  std::vector<Type> types;
  for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
    ComPtr<ITypeInfo> info;
    Must(library->GetTypeInfo(i, &info));
    types.emplace_back(info);
  }
  // Without this the copies would be counted and checked as if they belonged to the model.
  std::erase_if(types, IsAddedByWidl);
  return types;
}

std::vector<Type> DualInterfaces() {
  std::vector<Type> types = ModelTypes();
  std::erase_if(types, [](const Type& type) { return !type.IsDual(); });
  return types;
}

// Those of its bases first, down to IDispatch.
std::vector<Member> AllMembers(const Type& type) {
  // Ends the recursion at IDispatch, which is not dual and contributes no members.
  if (!type.IsDual()) return {};
  // Index 0 is the base interface. Putting its members first gives the order of the function
  // table, on which the check of the slots depends.
  std::vector<Member> members = AllMembers(Type(type.Implemented(0)));
  for (const Member& own : type.Members()) members.push_back(own);
  return members;
}

TEST(TypeLibrary, HasItsIdentity) {
  const ComPtr<ITypeLib> library = Library();
  TLIBATTR* lent;
  Must(library->GetLibAttr(&lent));
  const auto attributes = Borrowed(lent, library.Get(), &ITypeLib::ReleaseTLibAttr);

  EXPECT_EQ(NameOf(library), L"VELLUMARLib");
  EXPECT_EQ(TextOf(attributes->guid), L"{F2F7E7D3-9089-4769-86F5-3055DC827F77}");
  EXPECT_EQ(attributes->wMajorVerNum, 9);
  EXPECT_EQ(attributes->wMinorVerNum, 2);
  EXPECT_EQ(attributes->lcid, 0u);
  // The library has to match the bitness of the process, which the size of a pointer reveals.
  EXPECT_EQ(attributes->syskind, sizeof(void*) == 4 ? SYS_WIN32 : SYS_WIN64);
}

TEST(TypeLibrary, DescribesEveryTypeOfTheModel) {
  std::map<TYPEKIND, int> counts;
  // A dual interface adds 0 here and is counted separately, so the entry for TKIND_DISPATCH covers
  // only interfaces without a function table of their own.
  for (const Type& type : ModelTypes()) counts[type.attributes.typekind] += !type.IsDual();

  EXPECT_EQ(DualInterfaces().size(), 71u);
  EXPECT_THAT(counts, UnorderedElementsAre(Pair(TKIND_COCLASS, 66), Pair(TKIND_DISPATCH, 9),
                                           Pair(TKIND_INTERFACE, 48 + 2),  // With IStream and its base.
                                           Pair(TKIND_ENUM, 8), Pair(TKIND_RECORD, 4)));
}

TEST(TypeLibrary, ClassesNameTheirInterfaceAndEvents) {
  std::map<wstring, wstring> without_events;
  for (const Type& type : ModelTypes()) {
    if (type.attributes.typekind != TKIND_COCLASS) continue;
    SCOPED_TRACE(testing::PrintToString(type.name));
    const Type main(type.Implemented(0));
    EXPECT_EQ(type.ImplementedFlags(0), IMPLTYPEFLAG_FDEFAULT);
    // A class with a single interface has no events. It is noted for the list at the end and is
    // exempt from the naming rules that follow.
    if (type.attributes.cImplTypes == 1) {
      without_events[type.name] = main.name;
      continue;
    }
    const Type events(type.Implemented(1));
    // For a class X with events the main interface must be called IVQNX.
    EXPECT_EQ(main.name, L"IVQN" + type.name);
    EXPECT_EQ(type.help, type.name + L" Class");
    // FSOURCE marks the interface as one that the class calls and the client implements.
    EXPECT_EQ(type.ImplementedFlags(1), IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE);
    EXPECT_TRUE(events.name.starts_with(L"_IVQN") && events.name.ends_with(L"Events"));
  }

  EXPECT_THAT(
      without_events,
      ElementsAre(Pair(L"DebugInformation", L"IQNDebugInformation"), Pair(L"QNGridContent", L"IQNGridContent"),
                  Pair(L"RuntimeFont", L"Font"), Pair(L"RuntimeIndentAndSpacingFormat", L"IndentAndSpacingFormat"),
                  Pair(L"RuntimeStringFieldFormat", L"StringFieldFormat"), Pair(L"RuntimeTabStop", L"TabStop"),
                  Pair(L"RuntimeTabStops", L"TabStops"), Pair(L"ViewContext", L"IQNViewContext")));
}

TEST(TypeLibrary, DispatchIdentifiersAreConventionalAndUnambiguous) {
  const std::map<wstring, DISPID> conventional = {
      {L"Clone", 1001},     {L"CopyTo", 1002},         {L"Equals", 1003},     {L"ClassName", 1004}, {L"_NewEnum", -4},
      {L"Item", 0},         {L"Count", 1010},          {L"Add", 1011},        {L"Remove", 1012},    {L"Insert", 1013},
      {L"RemoveAll", 1014}, {L"EnsureCapacity", 1015}, {L"FindIndexOf", 1016}};
  for (const Type& type : DualInterfaces()) {
    // A getter and its setter share an identifier, so the flag keeps them apart; any other
    // repetition is a clash. The set covers inherited members as well, so a derived interface may
    // not reuse an identifier of its base.
    std::set<std::pair<DISPID, bool>> taken;
    // Slots 0 to 6 belong to IUnknown and IDispatch. From there the members of the bases and then
    // the type's own must follow without a gap.
    size_t slot = 7;
    for (const Member& member : AllMembers(type)) {
      SCOPED_TRACE(testing::PrintToString(type.name + L"." + member.name));
      EXPECT_EQ(member.slot, slot++);
      EXPECT_TRUE(taken.emplace(member.id, member.kind == INVOKE_PROPERTYPUT).second);
      if (conventional.contains(member.name)) {
        EXPECT_EQ(member.id, conventional.at(member.name));
      }
    }
  }
}

TEST(TypeLibrary, DeepFlagsMayBeLeftOutAndAreThenTrue) {
  int flags_seen = 0;
  for (const Type& type : DualInterfaces()) {
    for (const Member& member : type.Members()) {
      if (member.name != L"Clone" && member.name != L"CopyTo") continue;
      // Clone takes the flag as its first parameter, CopyTo as its second, after the target. If
      // the parameter is missing, at() throws and the test fails.
      const Parameter& deep = member.parameters.at(member.name == L"Clone" ? 0 : 1);
      EXPECT_TRUE(deep.type == VT_BOOL && (deep.flags & PARAMFLAG_FOPT) && deep.defaults_to_true) << type.name;
      ++flags_seen;
    }
  }
  // Without this the test would also pass if the loop had met neither method.
  EXPECT_GT(flags_seen, 0);
}

TEST(TypeLibrary, HelpStringsNameTheMemberUnlessItNeedsMoreWords) {
  std::map<wstring, wstring> described;
  for (const Type& type : DualInterfaces()) {
    EXPECT_EQ(type.help, type.name + L" Interface");
    for (const Member& member : type.Members()) {
      const wstring usual = (member.kind == INVOKE_FUNC ? L"method " : L"property ") + member.name;
      // Keyed by the name alone, so a getter and setter, or members of the same name in different
      // interfaces, make one entry, and the text met last remains.
      if (member.help != usual) described[member.name] = member.help;
    }
  }

  // Has to precede the lookups below, since operator[] would add an entry for a name that is
  // absent.
  EXPECT_EQ(described.size(), 13u);
  EXPECT_EQ(described[L"Highlight"], L"Is Object Highlighted");
  EXPECT_EQ(described[L"StartX"], L"relative to the offset of the immediate containing object");
  EXPECT_EQ(described[L"VisualToLogical"], L"The VARIANT contains a SAFEARRAY of long, VT_ARRAY|VT_I4");
  EXPECT_EQ(TypeOf(CLSID_RuntimeFont).help, L"Font Class");
}

TEST(TypeLibrary, FontIsTheReportFontAndNotTheStandardOne) {
  const wstring expected = L"{0EB4306F-6B82-4EB4-A846-B1A4094362DC}";
  // The only parameter of a getter is the pointer through which it returns its value, so parameter
  // 0 leads to the type of the property.
  const Type of_property(TypeOf(IID_IVQNRuntimeFontColor).Find(L"Font").parameters[0].named_type);
  const Type of_class(TypeOf(CLSID_RuntimeFont).Implemented(0));

  EXPECT_EQ(TextOf(of_property.attributes.guid), expected);
  EXPECT_EQ(TextOf(of_class.attributes.guid), expected);
  EXPECT_EQ(TypeOf(IID_Font, Library(LIBID_kurptdefmodel, 1, 0)).Find(L"Charset").id, 8);
}

TEST(TypeLibrary, ImportedTypesResolveToTheirOwnLibraries) {
  const struct {
    const IID& owner;
    wstring property, library, type;
  } cases[] = {
      {IID_IVQNRuntimeBorder, L"BorderColor", L"stdole", L"OLE_COLOR"},
      {IID_IVQNRuntimeBorder, L"TopLineStyle", L"kurptdefmodel", L"LineStyleEnum"},
      {IID_IVQNFieldObjectInstance, L"FieldFormat", L"kurptdefmodel", L"IFieldFormat"},
      {IID_IVQNFieldObjectInstance, L"FieldStrings", L"kudatadefmodel", L"IStrings"},
      {IID_IQNGridContent, L"Cursor", L"kudatadefmodel", L"IDataCursor"},
      {IID_IVQNGraphicObjectInstance, L"ImageByteArray", L"kucommonmodel", L"IByteArray"},
  };
  for (const auto& expected : cases) {
    // For BorderColor, the getter's parameter points to OLE_COLOR, a named type and not a bare
    // number, so it can be traced to stdole.
    const ComPtr<ITypeInfo> info = TypeOf(expected.owner).Find(expected.property).parameters[0].named_type;
    // A built-in type leaves this null, and the calls below would dereference it, so the test must
    // stop here.
    ASSERT_TRUE(info) << expected.property;
    ComPtr<ITypeLib> library;
    UINT index;
    Must(info->GetContainingTypeLib(&library, &index));
    EXPECT_EQ(NameOf(library), expected.library);
    EXPECT_EQ(Type(info).name, expected.type);
  }
}

TEST(TypeLibrary, EnumerationsLackTheConstantThatWidensThemInTheHeaders) {
  GUID toolbar_control_kind;
  Must(IIDFromString(L"{B703D04E-296A-4DB5-9680-561DEB907CD4}", &toolbar_control_kind));
  // For an enumeration cVars is the number of its constants, so one more constant in the library
  // would make this 6.
  EXPECT_EQ(TypeOf(toolbar_control_kind).attributes.cVars, 5);
}

}  // namespace
}  // namespace vellumar
