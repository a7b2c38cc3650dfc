/*
 * Stores three numeric IDs and a time stamp for whoever asks later. It is built on Implements and
 * not on Model, and has no Properties, so its values take no part in a property walk.
 */
#include "vellumar/common/properties.h"
#include "vellumar/grouptree/classes.h"

namespace vellumar {
namespace {

// The print job and process that produced a page or a tree.
class DebugInformation final : public Implements<IQNDebugInformation, IDispatch, ISupportErrorInfo> {
 public:
  STDMETHODIMP get_PrintJobID(long* value) override { return print_job_.Get(value); }
  STDMETHODIMP put_PrintJobID(long value) override { return print_job_.Put(value); }
  STDMETHODIMP get_ProcessID(long* value) override { return process_.Get(value); }
  STDMETHODIMP put_ProcessID(long value) override { return process_.Put(value); }
  STDMETHODIMP get_DebugRecordID(long* value) override { return record_.Get(value); }
  STDMETHODIMP put_DebugRecordID(long value) override { return record_.Put(value); }
  // The stamp is text on both sides and is not parsed here, so its format is a matter between
  // writer and reader.
  STDMETHODIMP get_DataDateTimeStamp(BSTR* value) override { return time_stamp_.Get(value); }
  STDMETHODIMP put_DataDateTimeStamp(BSTR value) override { return time_stamp_.Put(value); }

 private:
  Long print_job_, process_, record_;
  Text time_stamp_;
};

}  // namespace

// Passes a third argument to Define, which the descriptors of the group tree's classes leave out.
constinit const ClassOf<IQNDebugInformation> kDebugInformation =
    Define<DebugInformation>(CLSID_DebugInformation, L"DebugInformation", L"Vellumar");

}  // namespace vellumar
