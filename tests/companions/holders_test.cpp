/*
 * Tests objects that hold another object, which has to come along when the outer one is loaded,
 * cloned, saved or compared. Both tests send an object through XML and a clone and then compare it
 * with the first.
 */
#include <string>

#include "support/client.h"
#include "support/xml.h"

namespace vellumar::test {
namespace {

TEST(ReportPartBookmark, LoadsClonesAndSavesWithItsIdentifier) {
  const auto bookmark = Create<IReportPartBookmark>(CLSID_ReportPartBookmark);
  Ok(LoadFromXml(bookmark.Get(),
                 L"<Root><Bookmark>mark</Bookmark><ReportPartID xsi:type='QuillonReports.ReportPartID'>"
                 L"<FirstString>one</FirstString><SecondString>two</SecondString></ReportPartID></Root>"));
  const auto clone = CloneOf(bookmark);
  // Saving the clone and not the bookmark tests loading, cloning and saving in one pass.
  const auto saved = SaveToElement(clone.Get());
  EXPECT_EQ(InnerXml(ElementAt(saved, L"Bookmark")), L"mark");
  EXPECT_EQ(InnerXml(ElementAt(saved, L"ReportPartID/SecondString")), L"two");
  EXPECT_TRUE(Equal(bookmark, clone));

  const auto part = Get(clone, &IReportPartBookmark::get_ReportPartID);
  EXPECT_EQ(Get(part, &IReportPartID::get_FirstString), L"one");
  Ok(part->put_SecondString(Bstr(L"three").Get()));
  // The change made through `part` shows in the clone but not in the bookmark, so the getter gives
  // the held object itself and the two do not share it.
  EXPECT_FALSE(Equal(bookmark, clone));
}

TEST(FieldFormat, CarriesAStringFormatOfTheOtherServerThroughXml) {
  const auto layout = Create<StringFieldFormat>(CLSID_RuntimeStringFieldFormat);
  Ok(layout->put_MaxNumberOfLines(7));
  const auto format = Create<IFieldFormat>(CLSID_FieldFormat);
  Ok(format->put_StringFormat(layout.Get()));

  const auto loaded = Create<IFieldFormat>(CLSID_FieldFormat);
  // The new object differs at first, so the equality at the end comes from what was loaded.
  EXPECT_FALSE(Equal(format, loaded));
  Ok(LoadFromXml(loaded.Get(), SaveToXml(format.Get())));
  EXPECT_EQ(Get(Get(loaded, &IFieldFormat::get_StringFormat), &StringFieldFormat::get_MaxNumberOfLines), 7);
  EXPECT_TRUE(Equal(format, CloneOf(loaded)));
}

}  // namespace
}  // namespace vellumar::test
