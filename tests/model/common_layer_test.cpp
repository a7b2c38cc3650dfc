// The rules of Clone, CopyTo and Equals, and of the collections, each shown on one class.

#include "shared/lib/nesting.h"
#include "shared/lib/variant_util.h"
#include "support/client.h"
#include "support/xml.h"

namespace vellumar::test {
namespace {

using testing::ElementsAre;

ComPtr<IVQNTextLine> Line(long base_line) {
  const auto line = Create<IVQNTextLine>(CLSID_TextLine);
  Ok(line->put_BaseLine(base_line));
  return line;
}

ComPtr<IVQNTextLines> Lines(std::initializer_list<long> base_lines) {
  const auto lines = Create<IVQNTextLines>(CLSID_TextLines);
  for (long base_line : base_lines) Ok(lines->Add(base_line ? Line(base_line).Get() : nullptr));
  return lines;
}

// 0 stands for a null item.
std::vector<long> BaseLines(const ComPtr<IVQNTextLines>& lines) {
  std::vector<long> base_lines;
  for (long i = 0; i < CountOf(lines); ++i) {
    base_lines.push_back(ItemAt(lines, i) ? Get(ItemAt(lines, i), &IVQNTextLine::get_BaseLine) : 0);
  }
  return base_lines;
}

Variant Holding(IUnknown* object) {
  VARIANT borrowed{};
  borrowed.vt = VT_UNKNOWN;
  borrowed.punkVal = object;
  return Variant::CopyOf(borrowed);
}

TEST(CommonMembers, RefuseNullAndObjectsOfAnotherKind) {
  const auto tab = Create<IVQNRuntimeParagraphElement>(CLSID_RuntimeParagraphTabElement);
  const auto text = Create<IVQNRuntimeParagraphElement>(CLSID_RuntimeParagraphTextElement);
  VARIANT_BOOL equal;
  EXPECT_EQ(tab->Clone(VARIANT_TRUE, nullptr), E_POINTER);
  EXPECT_EQ(tab->CopyTo(nullptr, VARIANT_TRUE), E_POINTER);
  EXPECT_EQ(tab->Equals(nullptr, &equal), E_POINTER);
  EXPECT_EQ(tab->Equals(tab.Get(), nullptr), E_POINTER);
  EXPECT_EQ(tab->get_ClassName(nullptr), E_POINTER);
  EXPECT_EQ(As<IQNCloneable>(tab)->CopyTo(Line(1).Get(), VARIANT_TRUE), E_POINTER);
  EXPECT_EQ(As<IQNPersistXml>(tab)->Save(text.Get(), TRUE, nullptr), E_INVALIDARG);

  Ok(text->put_Kind(qnRuntimeParagraphElementKindTab));
  EXPECT_FALSE(Equal(tab, text));
  EXPECT_EQ(tab->CopyTo(text.Get(), VARIANT_TRUE), E_NOINTERFACE);
}

TEST(CommonMembers, ChildMadeOnReadIsMadeByGettersAndCompareButNotByCopyOrSave) {
  const auto has_tab_units = [](const ComPtr<IVQNTextLine>& line) {
    return ElementAt(SaveToElement(line.Get()), L"TabUnits[@version]") != nullptr;
  };
  const auto line = Line(1);
  const auto clone = CloneOf(line);
  EXPECT_FALSE(has_tab_units(line) || has_tab_units(clone));
  EXPECT_TRUE(Equal(line, clone));
  EXPECT_TRUE(has_tab_units(line) && has_tab_units(clone));

  Ok(line->put_TabUnits(nullptr));
  EXPECT_EQ(line->get_TabUnits(nullptr), E_POINTER);
  EXPECT_TRUE(has_tab_units(line));
}

TEST(CommonMembers, AChildMayBeReplacedByAnObjectThatOnlyItKeepsAlive) {
  const auto tree = Create<IVQNGroupTree>(CLSID_GroupTree);
  const auto witness = Create<IVQNGroupTreeNodes>(CLSID_GroupTreeNodes);
  IVQNGroupTreeNode* borrowed;
  {
    const auto root = Create<IVQNGroupTreeNode>(CLSID_GroupTreeNode);
    const auto group = Create<IVQNGroupTreeNode>(CLSID_GroupTreeNode);
    Ok(group->put_SubGroupNodes(witness.Get()));
    Ok(root->AddSubgroup(group.Get()));
    Ok(tree->put_TreeRoot(root.Get()));
    borrowed = group.Get();
  }
  Ok(tree->put_TreeRoot(borrowed));
  EXPECT_EQ(ComPtr(witness).Reset(), 2u) << "the group has let go of its collection";
}

TEST(CommonMembers, VariantsAreCopiedEvenWhenPassedByReference) {
  const auto unit = Create<IVQNTabUnit>(CLSID_TabUnit);
  Variant order = MakeArray<long>(VT_I4, {{1, 0}});
  VARIANT reference{};
  reference.vt = VT_BYREF | VT_VARIANT;
  reference.pvarVal = &order;
  Ok(unit->put_VisualToLogical(reference));
  order = MakeArray<long>(VT_I4, {{0, 1}});

  VARIANT invalid{};
  invalid.vt = 0x7fff;
  EXPECT_TRUE(FAILED(unit->put_VisualToLogical(invalid)));
  EXPECT_TRUE(VariantEquals(Get(unit, &IVQNTabUnit::get_VisualToLogical), MakeArray<long>(VT_I4, {{1, 0}})));
  EXPECT_TRUE(Equal(unit, CloneOf(unit)));
  EXPECT_EQ(TrySave(unit.Get()), DISP_E_TYPEMISMATCH);
}

TEST(Nesting, ACycleEndsInAnError) {
  const ComPtr<IVQNTabUnit> units[] = {Create<IVQNTabUnit>(CLSID_TabUnit), Create<IVQNTabUnit>(CLSID_TabUnit)};
  for (const auto& unit : units) Ok(unit->put_VisualToLogical(Holding(unit.Get())));

  VARIANT_BOOL equal;
  EXPECT_EQ(units[0]->Equals(units[1].Get(), &equal), kNestedTooDeeply);
  EXPECT_THAT(TakeErrorDescription(), testing::HasSubstr(L"cycle"));
  EXPECT_EQ(TrySave(units[0].Get()), kNestedTooDeeply);

  for (const auto& unit : units) Ok(unit->put_VisualToLogical(Variant()));
  EXPECT_TRUE(Equal(units[0], units[1]));
}

TEST(Nesting, XmlBeyondTheLimitIsNotLoaded) {
  const auto load_nested = [](int depth) {
    const ComPtr<IXMLDOMElement> root = NewElement();
    ComPtr<IXMLDOMElement> parent = root;
    for (int level = 1; level < depth; ++level) {
      ComPtr<IXMLDOMElement> child;
      Ok(Get(root, &IXMLDOMElement::get_ownerDocument)->createElement(Bstr(L"VisualToLogical").Get(), &child));
      Ok(child->setAttribute(Bstr(L"VariantType").Get(), Variant(Bstr(L"Object"))));
      Ok(child->setAttribute(Bstr(L"xsi:type").Get(), Variant(Bstr(L"QuillonReports.TabUnit"))));
      Ok(parent->appendChild(child.Get(), nullptr));
      parent = child;
    }
    return Create<IQNPersistXml>(CLSID_TabUnit)->Load(root.Get(), nullptr);
  };
  EXPECT_EQ(load_nested(kMaxNesting), S_OK);
  EXPECT_EQ(load_nested(kMaxNesting + 1), kNestedTooDeeply);
}

TEST(Nesting, AChainOfAnyLengthIsReleased) {
  ComPtr<IVQNTabUnit> head = Create<IVQNTabUnit>(CLSID_TabUnit);
  ComPtr<IVQNTabUnit> last = head;
  for (int i = 0; i < 50'000; ++i) {
    const ComPtr<IVQNTabUnit> next = std::exchange(head, CloneOf(last));
    Ok(head->put_VisualToLogical(Holding(next.Get())));
  }
  head.Reset();
  EXPECT_EQ(last.Reset(), 0u);
}

TEST(Collection, ChecksIndexes) {
  const auto lines = Lines({1});
  ComPtr<IVQNTextLine> item;
  for (long index : {-1, 1}) {
    EXPECT_EQ(lines->get_Item(index, &item), DISP_E_BADINDEX);
    EXPECT_EQ(lines->put_Item(index, nullptr), DISP_E_BADINDEX);
    EXPECT_EQ(lines->Remove(index), E_INVALIDARG);
  }
  for (long index : {-1, 2}) EXPECT_EQ(lines->Insert(index, nullptr), E_INVALIDARG);
  EXPECT_EQ(lines->EnsureCapacity(-5), S_OK);
  if (sizeof(void*) == 4) {
    EXPECT_EQ(lines->EnsureCapacity(LONG_MAX), E_OUTOFMEMORY);
  }
  EXPECT_THAT(BaseLines(lines), ElementsAre(1));
}

TEST(Collection, KeepsItsOrderAndFindsEqualItems) {
  const auto lines = Lines({1, 0, 3});
  Ok(lines->Insert(3, Line(4).Get()));
  Ok(lines->Insert(0, Line(5).Get()));
  Ok(lines->put_Item(1, Line(6).Get()));
  Ok(lines->Remove(3));
  EXPECT_THAT(BaseLines(lines), ElementsAre(5, 6, 0, 4));

  long index;
  EXPECT_EQ(lines->FindIndexOf(Line(4).Get(), &index), S_OK);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(lines->FindIndexOf(nullptr, &index), S_OK);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(lines->FindIndexOf(Line(7).Get(), &index), S_FALSE);
  EXPECT_EQ(index, -1);
}

TEST(Collection, IsCopiedComparedAndLoadedItemByItem) {
  const auto lines = Lines({1, 0, 2});
  EXPECT_FALSE(Equal(lines, Lines({2, 0, 1})));
  EXPECT_FALSE(Equal(lines, Lines({1, 0})));
  EXPECT_FALSE(Equal(lines, Lines({1, 3, 2})));
  Ok(lines->CopyTo(lines.Get(), VARIANT_TRUE));

  for (const bool deep : {false, true}) {
    const auto target = Lines({9});
    Ok(lines->CopyTo(target.Get(), ToVariantBool(deep)));
    EXPECT_THAT(BaseLines(target), ElementsAre(1, 0, 2));
    EXPECT_EQ(ItemAt(target, 0).Get() != ItemAt(lines, 0).Get(), deep);
  }

  const auto loaded = Lines({9});
  Ok(LoadFromXml(loaded.Get(), SaveToXml(lines.Get())));
  EXPECT_THAT(BaseLines(loaded), ElementsAre(1, 0, 2));
  Ok(LoadFromXml(loaded.Get(), LR"(<Lines><Other/><TextLine xsi:type="QuillonReports.TabUnit"/></Lines>)"));
  EXPECT_THAT(BaseLines(loaded), ElementsAre(0));
}

TEST(Collection, EnumeratesASnapshot) {
  const auto lines = Lines({1, 0, 3});
  const auto first = ItemAt(lines, 0);
  const auto items = As<IEnumVARIANT>(Get(lines, &IVQNTextLines::get__NewEnum));
  Ok(lines->RemoveAll());

  Variant values[3];
  EXPECT_EQ(items->Next(1, values[0].Out(), nullptr), S_OK);
  EXPECT_TRUE(IsSameObject(values[0].pdispVal, first.Get()));

  const auto rest = Get(items, &IEnumVARIANT::Clone);
  EXPECT_EQ(items->Skip(3), S_FALSE);
  ULONG fetched;
  EXPECT_EQ(rest->Next(3, values[0].Out(), &fetched), S_FALSE);
  EXPECT_EQ(fetched, 2u);
  EXPECT_TRUE(values[0].vt == VT_DISPATCH && !values[0].pdispVal);

  Ok(items->Reset());
  EXPECT_EQ(items->Skip(3), S_OK);
}

}  // namespace
}  // namespace vellumar::test
