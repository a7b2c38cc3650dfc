/*
 * Holds the identity of a report part as two strings, and a bookmark that joins a text to such an
 * identity. Properties pairs each field with its name and accessors, which describes the object to
 * a visitor. The bookmark contains another object and so builds on HoldingCompanion, whose Load
 * sets up a load scope first; the identity has strings alone and needs none.
 */
#include "companions/classes.h"
#include "companions/companion.h"

namespace vellumar {
namespace {

// The two strings that name a part of a report.
class ReportPartID final : public Companion<ReportPartID, IReportPartID> {
 public:
  STDMETHODIMP get_FirstString(BSTR* value) override { return first_.Get(value); }
  STDMETHODIMP put_FirstString(BSTR value) override { return first_.Put(value); }
  STDMETHODIMP get_SecondString(BSTR* value) override { return second_.Get(value); }
  STDMETHODIMP put_SecondString(BSTR value) override { return second_.Put(value); }

  // A new field has to be added here too, or visitors will not see it.
  void Properties(auto& visit) {
    using I = IReportPartID;
    visit(L"FirstString", first_, &I::get_FirstString, &I::put_FirstString);
    visit(L"SecondString", second_, &I::get_SecondString, &I::put_SecondString);
  }

 private:
  Text first_, second_;
};

// The link from a report object to a part of a report.
class ReportPartBookmark final : public HoldingCompanion<ReportPartBookmark, IReportPartBookmark> {
 public:
  STDMETHODIMP get_Bookmark(BSTR* value) override { return bookmark_.Get(value); }
  STDMETHODIMP put_Bookmark(BSTR value) override { return bookmark_.Put(value); }
  STDMETHODIMP get_ReportPartID(IReportPartID** value) override { return part_.Get(value); }
  STDMETHODIMP put_ReportPartID(IReportPartID* value) override { return part_.Put(value); }

  void Properties(auto& visit) {
    using I = IReportPartBookmark;
    visit(L"Bookmark", bookmark_, &I::get_Bookmark, &I::put_Bookmark);
    visit(L"ReportPartID", part_, &I::get_ReportPartID, &I::put_ReportPartID);
  }

 private:
  Text bookmark_;
  // Held by interface, so code here cannot assume that the object is a ReportPartID of this
  // server.
  Child<IReportPartID> part_;
};

}  // namespace

constinit const ClassOf<IReportPartID> kReportPartID = Define<ReportPartID>(CLSID_ReportPartID, L"ReportPartID");
constinit const ClassOf<IReportPartBookmark> kReportPartBookmark =
    Define<ReportPartBookmark>(CLSID_ReportPartBookmark, L"ReportPartBookmark");

}  // namespace vellumar
