#include "vellumar/common/collection.h"
#include "vellumar/objects/classes.h"

namespace vellumar {
namespace {

using ReportObjectInstances =
    Collection<IVQNReportObjectInstances, IVQNReportObjectInstance, L"ReportObjectInstance", 64>;

}  // namespace

constinit const ClassOf<IVQNReportObjectInstances> kReportObjectInstances =
    Define<ReportObjectInstances>(CLSID_ReportObjectInstances, L"ReportObjectInstances");

}  // namespace vellumar
