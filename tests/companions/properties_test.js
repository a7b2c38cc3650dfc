// The companions that report objects hold, as a script uses them.

function check(what, actual, expected) {
  if (actual !== expected) throw new Error(what + ": " + actual + ", expected " + expected);
}

function create(name) {
  var object = new ActiveXObject("QuillonReports." + name);
  check("class name", object.ClassName, "QuillonReports." + name);
  return object;
}

var strings = create("Strings");
strings.Add("first");
strings.Add("second");
strings.Add(null);
check("count", strings.Count, 3);
check("null as empty", strings.Item(2), "");
check("item of a clone", strings.Clone().Item(1), "second");

var format = create("FieldFormat");
format.StringFormat = create("RuntimeStringFieldFormat");
format.StringFormat.CharacterSpacing = 3;
check("spacing of a clone", format.Clone().StringFormat.CharacterSpacing, 3);

var bookmark = create("ReportPartBookmark");
bookmark.ReportPartID = create("ReportPartID");
bookmark.ReportPartID.FirstString = "part";
check("part of a clone", bookmark.Clone().ReportPartID.FirstString, "part");
check("equality", bookmark.Equals(bookmark.Clone()), true);

WScript.Echo("ok");
