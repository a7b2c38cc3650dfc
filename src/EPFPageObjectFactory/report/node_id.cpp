#include "EPFPageObjectFactory/report/node_id.h"

#include <string>

#include "shared/lib/variant_util.h"
#include "vellumar/grouptree/classes.h"

namespace vellumar {
namespace {

Bstr JoinPath(const std::vector<long>& path) {
  std::wstring text;
  for (const long step : path) text += (text.empty() ? L"" : L"-") + std::to_wstring(step);
  return Bstr(text);
}

}  // namespace

bool EPFTotallerNodeID::Read(RecordReader& in) {
  USHORT level;
  if (!in.ReadIndex16(level) || !ReadPathAndName(in, level)) return false;
  path_string_ = JoinPath(path_);
  return in.AtEnd() || in.ReadString(name_path_);
}

// In these fields a failure of the reader counts as a bad record, whatever its HRESULT.
bool EPFTotallerNodeID::ReadPathAndName(RecordReader& in, USHORT level) {
  try {
    return ReadList(level, path_, [&](long& step) { return in.ReadLong(step); }) && in.ReadString(name_);
  } catch (const _com_error& error) {
    ThrowErrorMessageAt(E_FAIL, DescriptionOf(error).Get());
  }
}

ComPtr<IVQNGroupTreeNodeID> EPFTotallerNodeID::Create(PageAssembly&) const {
  ComPtr<IVQNGroupTreeNodeID> node = kGroupTreeNodeID.New();
  CheckHResultAt(node->put_GroupName(name_.Get()));
  CheckHResultAt(node->put_GroupLevel(static_cast<long>(path_.size())));
  CheckHResultAt(node->put_GroupNamePath(name_path_.Get()));
  CheckHResultAt(node->put_GroupPath(MakeArray<long>(VT_I4, path_)));
  return node;
}

}  // namespace vellumar
