// A host may bring its own companions and contexts, so the members called on them must stand in the agreed slots.

#include <windows.h>

#include <array>
#include <bit>
#include <vector>

#include <gtest/gtest.h>

#include "vellumar_internal.h"

namespace vellumar {
namespace {

// Counts QueryInterface as 0. GCC begins a pointer to a virtual function with its byte offset in the table, plus one.
size_t SlotOf(auto member) { return std::bit_cast<std::array<size_t, 2>>(member)[0] / sizeof(void*); }

// Inserting, removing or reordering a member ahead of one of these shifts its slot and fails the
// test.
TEST(Slots, OfTheCompanions) {
  EXPECT_EQ(SlotOf(&IQNErrorInfo::put_InnerError), 18u);
  // The first slot after IUnknown's three members and IDispatch's four, 0 to 6. With pointers of 8
  // bytes the member pointer holds 7 * 8 + 1 = 57, and the division drops the remainder and gives
  // 7.
  EXPECT_EQ(SlotOf(&IByteArray::Clone), 7u);
  EXPECT_EQ(SlotOf(&IByteArray::Equals), 9u);
  EXPECT_EQ(SlotOf(&IByteArray::LoadFromSafeArray), 17u);
  EXPECT_EQ(SlotOf(&IStrings::get_Count), 11u);
  EXPECT_EQ(SlotOf(&IStrings::get_Item), 12u);
  EXPECT_EQ(SlotOf(&IStrings::Add), 15u);
  EXPECT_EQ(SlotOf(&IFieldFormat::put_StringFormat), 24u);
  EXPECT_EQ(SlotOf(&IReportPartID::put_FirstString), 12u);
  EXPECT_EQ(SlotOf(&IReportPartID::put_SecondString), 14u);
  EXPECT_EQ(SlotOf(&IReportPartBookmark::put_Bookmark), 12u);
  EXPECT_EQ(SlotOf(&IReportPartBookmark::put_ReportPartID), 14u);
}

TEST(Slots, OfTheRecordReader) {
  using R = IRecordReader;
  // Keeps the order of the arguments, so the expected numbers below stand in the same order as the
  // members.
  const auto slots = [](auto... members) { return std::vector{SlotOf(members)...}; };
  using Slots = std::vector<size_t>;

  // Starts at 3, directly after the members of IUnknown, so this interface has no IDispatch part.
  EXPECT_EQ(slots(&R::GetRemainingLength, &R::NextRecord, &R::Skip, &R::ReadBytes), (Slots{3, 4, 11, 12}));
  // The date reader stands at 29, apart from its two relatives; the numbers follow the table and
  // not the grouping by topic.
  EXPECT_EQ(slots(&R::ReadDateTimeValue, &R::ReadTimeValue, &R::ReadDateValue), (Slots{14, 15, 29}));
  EXPECT_EQ(slots(&R::ReadCoordinate, &R::ReadPoint, &R::ReadRect, &R::ReadSize), (Slots{16, 17, 18, 19}));
  EXPECT_EQ(slots(&R::ReadEnum, &R::ReadDouble, &R::ReadString, &R::ReadFlagByte), (Slots{20, 21, 23, 24}));
  EXPECT_EQ(slots(&R::ReadInt32, &R::ReadUInt32, &R::ReadInt16, &R::ReadUInt16), (Slots{25, 26, 27, 28}));
  EXPECT_EQ(slots(&R::ReadUInt8, &R::ReadInt8, &R::ReadIndex16, &R::ReadLong), (Slots{30, 31, 32, 33}));
  EXPECT_EQ(slots(&R::Attach, &INestedRecordReader::ReadNestedRecordHeader), (Slots{55, 58}));
}

// Only selected members are pinned, but each also fixes how many come before it: PutVersion at 27
// means 27 earlier slots.
TEST(Slots, OfTheSerializationContext) {
  EXPECT_EQ(SlotOf(&IQNSerializationContext::GetObjectId), 4u);
  EXPECT_EQ(SlotOf(&IQNSerializationContext::RegisterObject), 6u);
  EXPECT_EQ(SlotOf(&IQNSerializationContext::GetOptions), 19u);
  EXPECT_EQ(SlotOf(&IQNSerializationContext::GetObjectFactory), 22u);
  EXPECT_EQ(SlotOf(&IQNSerializationContext::PutVersion), 27u);
}

}  // namespace
}  // namespace vellumar
