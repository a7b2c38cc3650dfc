#pragma once

#include <memory>

#include "EPFPageObjectFactory/grids/grid_areas.h"
#include "EPFPageObjectFactory/grids/grid_line.h"
#include "EPFPageObjectFactory/page/object_instance.h"
#include "EPFPageObjectFactory/report/report_object.h"

namespace vellumar {

// The definition of a cross-tab or OLAP grid.
class EPFGridObject final : public EPFReportObject {
 private:
  bool ReadOwnFields(RecordReader& in) override;
};

// The heading of an OLAP grid, with fields and texts of its own.
class EPFOlapGridSectionHeadInstance final : public EPFReportObjectInstance {
 public:
  ComPtr<IVQNReportObjectInstance> Create(PageAssembly& assembly) const override;

  Records<EPFReportObjectInstance> objects;
};

// A cross-tab or, with a section head, an OLAP grid that holds the head and a cross-tab.
class EPFGridObjectInstance final : public EPFReportObjectInstance {
 public:
  ComPtr<IVQNReportObjectInstance> Create(PageAssembly& assembly) const override;
  size_t BuiltSize() const override;

  Records<EPFGridArea> areas;
  Records<EPFGridLineInstance> lines;
  Records<EPFReportObjectInstance> objects;
  std::unique_ptr<EPFOlapGridSectionHeadInstance> section_head;

 private:
  bool ReadTrailingFields(RecordReader& in) override;
  ComPtr<IVQNCrossTabObjectInstance> CreateCrossTab(PageAssembly& assembly, POINT origin) const;
  ComPtr<IVQNOlapObjectInstance> CreateOlapGrid(PageAssembly& assembly) const;
  POINT FindLabelOrigin() const;
};

}  // namespace vellumar
