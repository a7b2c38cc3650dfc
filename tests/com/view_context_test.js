// A script creates an object by ProgID, uses it and sees its failures.

var context = new ActiveXObject("Vellumar.ViewContext");
if (context.GroupName !== "" || context.ContainingPageNumber !== 0) throw new Error("a new context is not empty");

context.GroupName = "North\0 and the rest";
context.DrillDownLevel = 0;
context.ContainingPageNumber = 1;
if (context.GroupName !== "North") throw new Error("a string is not cut at its NUL");

var refused = { DrillDownLevel: -1, ContainingPageNumber: 0 };
for (var name in refused) {
  var failed = false;
  try {
    context[name] = refused[name];
  } catch (error) {
    failed = true;
  }
  if (!failed || context[name] != refused[name] + 1) throw new Error(name + " took a value out of range");
}

WScript.Echo("ok");
