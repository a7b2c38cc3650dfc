/*
 * Lists the classes and type libraries that this COM server offers, and joins both tables in
 * kServer, the constant-initialized description of the server.
 */
#include "com/server.h"
#include "companions/classes.h"

namespace vellumar {
namespace {

constexpr const ComClass* kClassTable[] = {
    &kQNErrorInfo, &kByteArray, &kRecordReader, &kStrings, &kFieldFormat, &kReportPartID, &kReportPartBookmark,
};

constexpr const TypeLibrary* kLibraries[] = {&kReportDefinitionLibrary, &kDataDefinitionLibrary, &kCommonModelLibrary};

}  // namespace

constinit const Server kServer{.classes = kClassTable, .libraries = kLibraries, .yields_to_others = true};

}  // namespace vellumar
