// A script builds a page, and finds each object's own members through the collections of its clone.

function create(name) { return new ActiveXObject("QuillonReports." + name); }

function check(actual, expected) {
  if (actual !== expected) throw new Error("expected " + expected + " but got " + actual);
}

var text = create("TextObjectInstance");
text.SetUpDefaultObject("Total");

var amount = create("NumericFieldObjectInstanceInGrid");
amount.FieldName = "Amount";
amount.FieldValueType = 7;
amount.RawData = 12.5;
amount.Prefix = "$";
amount.RowNumber = 3;
var grid = create("CrossTabObjectInstance");
grid.InGridReportObjectInstances.Add(amount);

var section = create("SectionInstance");
section.ReportObjectInstances.Add(text);
section.ReportObjectInstances.Add(grid);
var page = create("PageObjectInstance");
page.SectionInstances.Add(section);

var clone = page.Clone();
check(page.Equals(clone), true);
var objects = clone.SectionInstances.Item(0).ReportObjectInstances;
check(objects.Item(0).GetObjectText(), "Total");
var cell = objects.Item(1).InGridReportObjectInstances.Item(0);
check(cell.ClassName, "QuillonReports.NumericFieldObjectInstanceInGrid");
check([cell.Kind, cell.RowNumber, cell.Prefix, cell.ToolTipText].join(), "4,3,$,Amount (Currency)");
check(cell.RawData, 12.5);
cell.RawData = 13;
check(page.Equals(clone), false);

// JScript has no Nothing: a null argument is no object or no string, and the member answers it as such.
var list = create("ReportObjectInstances");
list.Add(text);
list.Add(null);
check(list.FindIndexOf(null), 1);
text.SetUpDefaultObject(null);
check(text.Paragraphs.Count, 2);
var refusals = [[function () { page.Equals(null); }, 0x80004003], [function () { page.CopyTo(null); }, 0x80004003]];
for (var i = 0; i < refusals.length; ++i) {
  var number = 0;
  try {
    refusals[i][0]();
  } catch (error) {
    number = error.number;
  }
  check(number >>> 0, refusals[i][1]);
}

WScript.Echo("ok");
