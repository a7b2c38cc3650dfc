' A viewer written in VBScript reads a group tree. VBScript hands a variable over by reference, so the factory and the
' searches see VT_BYREF | VT_VARIANT here, which the JScript test never sends.
Option Explicit

Sub Check(what, actual, expected)
  If actual <> expected Then
    WScript.Echo what & ": " & actual & ", expected " & expected
    WScript.Quit 1
  End If
End Sub

' The data is put together as hexadecimal text, which MSXML turns into an array of bytes.
Function U8(value)
  U8 = Right("0" & Hex(value And &HFF), 2)
End Function

Function U16(value)
  U16 = U8(value) & U8(value \ &H100)
End Function

Function I32(value)
  I32 = U16(value And &HFFFF&) & U16(value \ &H10000)
End Function

Function Text(value)
  Dim i
  Text = I32(Len(value))
  For i = 1 To Len(value)
    Text = Text & U16(Asc(Mid(value, i, 1)))  ' The names here are ASCII.
  Next
End Function

Function Record(tag, body)
  Record = U16(tag) & I32(Len(body) \ 2) & body
End Function

Function Group(name, path)
  Dim body, i
  body = U16(UBound(path) + 1) & Text(name)
  For i = 0 To UBound(path)
    body = body & I32(path(i))
  Next
  Group = Record(401, body & I32(0) & U16(0) & I32(0))
End Function

Function Bytes(hexText)
  Dim document
  Set document = WScript.CreateObject("MSXML2.DOMDocument")  ' Wine's own CreateObject refuses MSXML.
  document.loadXML "<data xmlns:dt=""urn:schemas-microsoft-com:datatypes"" dt:dt=""bin.hex"">" & hexText & "</data>"
  Bytes = document.documentElement.nodeTypedValue
End Function

Dim data, tree, branch, node, path, found, factory

data = Bytes(Record(400, U16(2) & I32(3) & I32(2)) & Group("North", Array(0)) & Group("South", Array(1)) & _
             Group("Cobalt", Array(1, 0)))
Set factory = CreateObject("QuillonReports.ETFFactory")
Set tree = factory.GetGroupTree(data)
Check "groups", tree.TreeRoot.GetNumberOfLoadedSubgroups(), 2
Check "clone", tree.Equals(tree.Clone()), True

Set branch = tree.FindSubtreeByBSTRPath("SOUTH\cobalt")
Set node = branch.TreeRoot.SubGroupNodes.Item(0)
Check "by names", node.GroupName, "Cobalt"
path = node.GroupPath
Check "path", VarType(path), vbArray + vbLong  ' Which Wine's VBScript can pass on but not index.
Set found = tree.FindSubtreeByArrayPath(path)
Check "by path", found.TreeRoot.SubGroupNodes.Item(0).GroupName, "Cobalt"
Check "not found", tree.FindSubtreeByBSTRPath("East") Is Nothing, True

Dim number
number = 7
On Error Resume Next
factory.GetGroupTree number
Check "not bytes", Err.Number, &H80070057
On Error GoTo 0

WScript.Echo "ok"
