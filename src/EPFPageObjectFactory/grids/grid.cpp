#include "EPFPageObjectFactory/grids/grid.h"

#include "EPFPageObjectFactory/geometry.h"
#include "EPFPageObjectFactory/page_assembly.h"
#include "vellumar/grid/classes.h"

namespace vellumar {
namespace {

// Builds an object whose record holds its position on the page into a container that lies at `origin`.
ComPtr<IVQNReportObjectInstance> BuildInside(PageAssembly& assembly, const EPFReportObjectInstance& record,
                                             POINT origin) {
  ComPtr<IVQNReportObjectInstance> object = assembly.Build(record);
  PutOffset(object.Get(), RelativeTo(origin, record.position()));
  return object;
}

template <class Container>
void AddInside(PageAssembly& assembly, Container* container,
               HRESULT (STDMETHODCALLTYPE Container::*get)(IVQNReportObjectInstances**),
               const Records<EPFReportObjectInstance>& records, POINT origin) {
  ComPtr<IVQNReportObjectInstances> collection;
  CheckHResultAt((container->*get)(&collection));
  for (const auto& record : records) CheckHResultAt(collection->Add(BuildInside(assembly, *record, origin).Get()));
}

}  // namespace

bool EPFGridObject::ReadOwnFields(RecordReader& in) {
  struct {
    BYTE flags;
    ULONG number;
    USHORT index;
  } unused;
  return in.ReadFlagByte(unused.flags) && in.ReadUInt32(unused.number) && in.ReadIndex16(unused.index) &&
         in.ReadIndex16(unused.index);
}

ComPtr<IVQNReportObjectInstance> EPFOlapGridSectionHeadInstance::Create(PageAssembly& assembly) const {
  using I = IVQNOlapSectHeadObjectInstance;
  ComPtr<I> head = kOlapSectHeadObjectInstance.New();
  Fill(assembly, head.Get());
  AddInside(assembly, head.Get(), &I::get_InSectHeadObjectInstances, objects, position());
  return head;
}

bool EPFGridObjectInstance::ReadTrailingFields(RecordReader& in) {
  POINT unused_position;
  SIZE unused_size;
  return in.AtEnd() || (in.ReadPoint(unused_position) && in.ReadSize(unused_size));
}

// A cross-tab brings three collections, and an OLAP grid is two objects with the same properties.
size_t EPFGridObjectInstance::BuiltSize() const { return 2 * EPFReportObjectInstance::BuiltSize(); }

ComPtr<IVQNReportObjectInstance> EPFGridObjectInstance::Create(PageAssembly& assembly) const {
  if (section_head) return CreateOlapGrid(assembly);
  return CreateCrossTab(assembly, position());
}

ComPtr<IVQNCrossTabObjectInstance> EPFGridObjectInstance::CreateCrossTab(PageAssembly& assembly, POINT origin) const {
  using I = IVQNCrossTabObjectInstance;
  ComPtr<I> cross_tab = kCrossTabObjectInstance.New();
  Fill(assembly, cross_tab.Get());
  assembly.AddAll(cross_tab.Get(), &I::get_GridAreas, areas, origin);
  assembly.AddAll(cross_tab.Get(), &I::get_GridLines, lines, origin);
  AddInside(assembly, cross_tab.Get(), &I::get_InGridReportObjectInstances, objects, origin);
  return cross_tab;
}

// The cross-tab inside begins where the labels do, and ends at the grid's right and bottom edges.
ComPtr<IVQNOlapObjectInstance> EPFGridObjectInstance::CreateOlapGrid(PageAssembly& assembly) const {
  ComPtr<IVQNOlapObjectInstance> grid = kOlapObjectInstance.New();
  Fill(assembly, grid.Get());

  const POINT origin = FindLabelOrigin();
  const POINT inset = RelativeTo(position(), origin);
  const ComPtr<IVQNCrossTabObjectInstance> cross_tab = CreateCrossTab(assembly, origin);
  PutOffset(cross_tab.Get(), inset);
  PutSize(cross_tab.Get(), {Difference(size().cx, inset.x), Difference(size().cy, inset.y)});
  CheckHResultAt(grid->put_GridObjectInstance(cross_tab.Get()));

  const auto head = As<IVQNOlapSectHeadObjectInstance>(BuildInside(assembly, *section_head, position()));
  CheckHResultAt(grid->put_SectionHeadingInstance(head.Get()));
  return grid;
}

POINT EPFGridObjectInstance::FindLabelOrigin() const {
  POINT origin = position();
  for (const auto& area : areas) {
    if (const auto* const label = dynamic_cast<const EPFGridLabel*>(area.get())) label->MoveOrigin(origin);
  }
  return origin;
}

}  // namespace vellumar
