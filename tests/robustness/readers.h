#pragma once

// The two factories behind one face, so that a test is written once for pages and trees; and a small page.

#include <array>

#include "support/client.h"
#include "support/sample_pages.h"
#include "support/sample_tree.h"

namespace vellumar::test {

template <const CLSID& kFactoryClass, class Factory, class Product, auto kRead>
class Reader {
 public:
  using Result = ComPtr<Product>;

  HRESULT TryRead(const VARIANT& data, Result& result) const { return (factory_.Get()->*kRead)(data, &result); }

  Result Read(const VARIANT& data) const {
    Result result;
    Ok(TryRead(data, result));
    return result;
  }

 private:
  ComPtr<Factory> factory_ = Create<Factory>(kFactoryClass);
};

using PageReader = Reader<CLSID_EPFFactory, IVQNEPFFactory, IVQNPageObjectInstance, &IVQNEPFFactory::GetPageObject>;
using TreeReader = Reader<CLSID_ETFFactory, IVQNETFFactory, IVQNGroupTree, &IVQNETFFactory::GetGroupTree>;

// One object of each family, and nothing that XML cannot hold.
inline PageBuilder SmallPage() {
  PageBuilder data;
  data.FontColor();
  data.ObjectFormat();
  data.FieldFormat();
  data.Report();
  data.Page();
  data.Section();
  data.Field({.definition = data.DefineField({L"Amount"}, L"{Amount}", page::kNumber), .tool_tip = L"tip"},
             {.strings = {L"2.50"}, .numeric = {{L"$"}}, .raw_value = [](auto& raw) { raw.Double(2.5); }});
  data.Text({data.DefineText({L"Title"})}, {L"<Sales> & more"});
  data.Picture(tag::kOle, {data.Define(tag::kOleDef, {L"Logo"})}, 1);
  data.Image(tag::kJpeg, 1, std::array<uint8_t, 2>{4, 5});
  data.Grid({data.DefineGrid({L"Grid"})});
  data.Label({}, {}, {});
  data.Record(tag::kGridEnd);
  data.Line({1, 2, 3, 4}, data.DefineFlagged(tag::kLineDef, {L"Rule"}), data.Border());
  return data;
}

}  // namespace vellumar::test
