#pragma once

// Group-tree data: a writer for its records, and a believable sample.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "stream_builder.h"

namespace vellumar::test {

// Each call writes one record.
class TreeBuilder : public StreamBuilder {
 public:
  enum GroupFlag : uint8_t { kChildrenLoaded = 0x01, kHierarchical = 0x02 };

  TreeBuilder& Header(uint16_t levels, int32_t top_level_groups = 0, uint32_t visible_levels = 0xFFFFFFFF) {
    Record(400).U16(levels).U32(visible_levels).I32(top_level_groups);
    return *this;
  }

  // The path's length is the group's level.
  TreeBuilder& Group(std::wstring_view name, const std::vector<int32_t>& path, int32_t children = 0) {
    Record(401).U16(static_cast<uint16_t>(path.size())).String(name);
    for (const int32_t position : path) I32(position);
    I32(children);
    return *this;
  }

  // A group that lies that many steps below the head of its hierarchy.
  TreeBuilder& Member(std::wstring_view name, const std::vector<int32_t>& path, uint16_t steps, int32_t children = 0) {
    Group(name, path, children).U16(steps).I32(0);
    return *this;
  }

  TreeBuilder& Flags(uint16_t level, uint8_t flags) {
    Record(402).U16(level).U8(flags);
    return *this;
  }

  TreeBuilder& ResetFlags() {
    Record(403);
    return *this;
  }

  // The view of a whole report that no page contains.
  TreeBuilder& ViewContext(std::wstring_view report) {
    Record(404).String(L"").String(L"").U16(0).String(report).I32(0).String(L"").String(L"").I32(0).I32(0);
    return *this;
  }

  TreeBuilder& DebugInformation(uint16_t print_job, int32_t process, std::wstring_view time, uint32_t record) {
    Record(405).U16(print_job).I32(process).String(time).U32(record);
    return *this;
  }

  TreeBuilder& End() {
    Record(0);
    return *this;
  }
};

namespace detail {

// Goes round the names, and numbers them from the second round on.
template <size_t kCount>
std::wstring NthName(const std::array<const wchar_t*, kCount>& names, size_t n) {
  return names[n % kCount] + (n < kCount ? std::wstring() : L" " + std::to_wstring(n / kCount + 1));
}

}  // namespace detail

// A sales report grouped by region and customer. In each region the second customer is a branch of the first, and the
// engine has left out the group at position 2.
inline TreeBuilder SampleTree(int regions = 3, int customers_per_region = 3) {
  constexpr std::array kRegions{L"North", L"South", L"West", L"East"};
  constexpr std::array kCustomers{L"Alder & Finch",  L"Alder & Finch Outlet", L"Brightwater Foods",
                                  L"Cobalt Marine",  L"Cobalt Marine Yards",  L"Dunmore Textiles",
                                  L"Elmstead Mills", L"Elmstead Bakery",      L"Farrow Instruments"};
  TreeBuilder data;
  data.ViewContext(L"Sales by Region").DebugInformation(17, 4312, L"2024-03-31 18:05:00", 1).Header(2, regions);
  size_t customer = 0;
  for (int region = 0; region < regions; ++region) {
    data.Flags(1, TreeBuilder::kChildrenLoaded)
        .Group(detail::NthName(kRegions, region), {region}, customers_per_region);
    data.Flags(2, TreeBuilder::kChildrenLoaded | TreeBuilder::kHierarchical);
    for (int i = 0; i < customers_per_region; ++i) {
      data.Member(detail::NthName(kCustomers, customer++), {region, i < 2 ? i : i + 1}, i == 1 ? 1 : 0);
    }
    data.ResetFlags();
  }
  return data.End();
}

}  // namespace vellumar::test
