/*
 * Collects pointers to the class descriptors declared by the included headers into one constant
 * table and hands it, with the type library, to kServer. The tables hold addresses only, so the
 * descriptors must have static storage, and a class takes part only if it has an entry here and
 * its header is included. Nothing is allocated or computed at load time.
 */
#include "EPFPageObjectFactory/classes.h"
#include "ToolbarObjectModel/classes.h"
#include "com/server.h"
#include "vellumar/drawing/classes.h"
#include "vellumar/grid/classes.h"
#include "vellumar/grouptree/classes.h"
#include "vellumar/objects/classes.h"
#include "vellumar/page/classes.h"
#include "vellumar/text/classes.h"

namespace vellumar {
namespace {

// The creatable classes, in the order in which they are registered.
constexpr const ComClass* kClassTable[] = {
    &kRuntimeTabStops,
    &kRuntimeTabStop,
    &kRuntimeFont,
    &kRuntimeIndentAndSpacingFormat,
    &kRuntimeStringFieldFormat,
    &kFieldObjectInstance,
    &kTextObjectInstance,
    &kReportObjectInstances,
    &kChartObjectInstance,
    &kFieldObjectInstanceInGrid,
    &kNumericFieldObjectInstance,
    &kNumericFieldObjectInstanceInGrid,
    &kTextObjectInstanceInGrid,
    &kRuntimeParagraph,
    &kRuntimeParagraphs,
    &kTextLine,
    &kTextLines,
    &kSectionInstance,
    &kGroupTreeNodeID,
    &kSubreportObjectInstance,
    &kOnDemandSubreportObjectInstance,
    &kSectionInstances,
    &kPageObjectInstance,
    &kStringFieldObjectInstance,
    &kStringFieldObjectInstanceInGrid,
    &kSubreportContext,
    &kLineObjectInstance,
    &kBoxObjectInstance,
    &kMapObjectInstance,
    &kOleObjectInstance,
    &kBlobFieldObjectInstance,
    &kGridRowInstance,
    &kGridColumnInstance,
    &kGridLabelInstance,
    &kGridAreaInstances,
    &kGridLineInstance,
    &kGridLineInstances,
    &kCrossTabObjectInstance,
    &kOlapObjectInstance,
    &kOlapSectHeadObjectInstance,
    &kLineObjectInstances,
    &kBoxObjectInstances,
    &kRuntimeBorder,
    &kRuntimeFontColor,
    &kRuntimeParagraphElements,
    &kRuntimeParagraphTextElement,
    &kRuntimeParagraphTabElement,
    &kTabUnit,
    &kTabUnits,
    &kGroupTree,
    &kGroupTreeNode,
    &kGroupTreeNodes,
    &kQNGridContent,
    &kEPFFactory,
    &kETFFactory,
    &kToolbar,
    &kToolbarControls,
    &kToolbarButtonControl,
    &kToolbarLabelControl,
    &kToolbarTextBoxControl,
    &kToolbarComboBoxControl,
    &kToolbarSeparatorControl,
    &kViewContext,
    &kDebugInformation,
};

// The server's own library; the one that kServer takes as imported stays out of this list.
constexpr const TypeLibrary* kLibraries[] = {&kVellumarLibrary};

}  // namespace

// With constinit the compiler rejects an initialiser that would need code at load time, so kServer
// is complete before any dynamic initialiser runs. A new field or table must therefore also be a
// constant expression.
constinit const Server kServer{.classes = kClassTable, .libraries = kLibraries, .imported = &kReportDefinitionLibrary};

}  // namespace vellumar
