/*
 * Models the cross-tab, the heading of an OLAP grid and the OLAP grid that joins the two. Each
 * builds on the common report object and adds child objects, which Properties visits after the
 * inherited values. The cross-tab and the heading hold collections that come into being when they
 * are read, so a reader need not create them first. The OLAP grid instead holds single children
 * that its producer has to put.
 */
#include "vellumar/grid/classes.h"
#include "vellumar/objects/classes.h"
#include "vellumar/objects/report_object_impl.h"

namespace vellumar {
namespace {

// A rendered grid: its areas, its ruled lines and the report objects in its cells.
class CrossTabObjectInstance final
    : public IVQNReportObjectInstanceImpl<CrossTabObjectInstance, IVQNCrossTabObjectInstance> {
 public:
  // These constants belong to the class and not to an object, so they are the same for each
  // cross-tab and take no part in Properties.
  static constexpr auto kKind = qnObjectInstanceKindCrossTabObject;
  static constexpr auto kToolTip = StringId::kCrossTab;
  // OlapSectHeadObjectInstance sets this too, but OlapObjectInstance does not declare it, so the
  // three classes should not be assumed to treat a null argument alike.
  static constexpr bool kToolTipBeforeNullCheck = true;

  // Unlike the other classes, this one makes no collection for a null out pointer.
  STDMETHODIMP get_GridAreas(IVQNGridAreaInstances** value) override { return value ? areas_.Get(value) : E_POINTER; }
  STDMETHODIMP put_GridAreas(IVQNGridAreaInstances* value) override { return areas_.Put(value); }
  // The null test comes before MadeOnRead is entered, so a refused call leaves the grid unchanged.
  STDMETHODIMP get_GridLines(IVQNGridLineInstances** value) override { return value ? lines_.Get(value) : E_POINTER; }
  STDMETHODIMP put_GridLines(IVQNGridLineInstances* value) override { return lines_.Put(value); }
  STDMETHODIMP get_InGridReportObjectInstances(IVQNReportObjectInstances** value) override {
    return value ? objects_.Get(value) : E_POINTER;
  }
  STDMETHODIMP put_InGridReportObjectInstances(IVQNReportObjectInstances* value) override {
    return objects_.Put(value);
  }

  void Properties(auto& visit) {
    using I = IVQNCrossTabObjectInstance;
    // Qualified to reach the base; the bare name would recurse into this function.
    IVQNReportObjectInstanceImpl::Properties(visit);
    // A visitor that reads through one of these getters can bring the collection into being, so
    // even a walk over the properties may change the object.
    visit(L"GridAreas", areas_, &I::get_GridAreas, &I::put_GridAreas);
    visit(L"GridLines", lines_, &I::get_GridLines, &I::put_GridLines);
    visit(L"InGridReportObjectInstances", objects_, &I::get_InGridReportObjectInstances,
          &I::put_InGridReportObjectInstances);
  }

 private:
  // The second argument names the descriptor from which the collection is made. It is bound as an
  // object and not by its value, which lets it be defined in another source file.
  MadeOnRead<IVQNGridAreaInstances, kGridAreaInstances> areas_;
  MadeOnRead<IVQNGridLineInstances, kGridLineInstances> lines_;
  MadeOnRead<IVQNReportObjectInstances, kReportObjectInstances> objects_;
};

// The heading of an OLAP grid, with the report objects placed in it.
class OlapSectHeadObjectInstance final
    : public IVQNReportObjectInstanceImpl<OlapSectHeadObjectInstance, IVQNOlapSectHeadObjectInstance> {
 public:
  static constexpr auto kKind = qnObjectInstanceKindOlapSectionHead;
  static constexpr auto kToolTip = StringId::kOlapSectionHead;
  static constexpr bool kToolTipBeforeNullCheck = true;

  // No null test stands before MadeOnRead here, so a null out pointer is left to that type, where
  // the cross-tab answers E_POINTER itself.
  STDMETHODIMP get_InSectHeadObjectInstances(IVQNReportObjectInstances** value) override { return objects_.Get(value); }
  STDMETHODIMP put_InSectHeadObjectInstances(IVQNReportObjectInstances* value) override { return objects_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNOlapSectHeadObjectInstance;
    IVQNReportObjectInstanceImpl::Properties(visit);
    visit(L"InSectHeadObjectInstances", objects_, &I::get_InSectHeadObjectInstances, &I::put_InSectHeadObjectInstances);
  }

 private:
  // Same kind of collection as the cross-tab's objects_, made from the same descriptor, but a
  // separate one for each object.
  MadeOnRead<IVQNReportObjectInstances, kReportObjectInstances> objects_;
};

// An OLAP grid: a cross-tab together with its heading.
class OlapObjectInstance final : public IVQNReportObjectInstanceImpl<OlapObjectInstance, IVQNOlapObjectInstance> {
 public:
  static constexpr auto kKind = qnObjectInstanceKindOlapObject;
  static constexpr auto kToolTip = StringId::kOlapGrid;

  // Reading does not create a heading: Child is given an interface but no descriptor to make an
  // object from. A caller has to be ready for a null heading or grid.
  STDMETHODIMP get_SectionHeadingInstance(IVQNOlapSectHeadObjectInstance** value) override { return head_.Get(value); }
  STDMETHODIMP put_SectionHeadingInstance(IVQNOlapSectHeadObjectInstance* value) override { return head_.Put(value); }
  STDMETHODIMP get_GridObjectInstance(IVQNCrossTabObjectInstance** value) override { return grid_.Get(value); }
  STDMETHODIMP put_GridObjectInstance(IVQNCrossTabObjectInstance* value) override { return grid_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNOlapObjectInstance;
    IVQNReportObjectInstanceImpl::Properties(visit);
    // The heading is visited before the grid, after the values of the report object itself.
    visit(L"SectionHeadingInstance", head_, &I::get_SectionHeadingInstance, &I::put_SectionHeadingInstance);
    visit(L"GridObjectInstance", grid_, &I::get_GridObjectInstance, &I::put_GridObjectInstance);
  }

 private:
  Child<IVQNOlapSectHeadObjectInstance> head_;
  Child<IVQNCrossTabObjectInstance> grid_;
};

}  // namespace

// Fixed at compile time, so it can be used from initializers in other source files.
constinit const ClassOf<IVQNCrossTabObjectInstance> kCrossTabObjectInstance =
    Define<CrossTabObjectInstance>(CLSID_CrossTabObjectInstance, L"CrossTabObjectInstance");
constinit const ClassOf<IVQNOlapSectHeadObjectInstance> kOlapSectHeadObjectInstance =
    Define<OlapSectHeadObjectInstance>(CLSID_OlapSectHeadObjectInstance, L"OlapSectHeadObjectInstance");
constinit const ClassOf<IVQNOlapObjectInstance> kOlapObjectInstance =
    Define<OlapObjectInstance>(CLSID_OlapObjectInstance, L"OlapObjectInstance");

}  // namespace vellumar
