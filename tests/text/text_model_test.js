// A script builds a paragraph, clones it and walks it.

function check(condition, what) {
  if (!condition) throw new Error(what);
}

function make(name) {
  return new ActiveXObject("QuillonReports." + name);
}

var font = make("RuntimeFont");
font.Name = "Courier";
font.Size = 12.5;
font.Bold = true;
check(font.Name == "Courier" && font.Size == 12.5 && font.Weight == 700, "the font's properties");

var run = make("RuntimeParagraphTextElement");
run.Text = "Total";
run.FontColor = make("RuntimeFontColor");
run.FontColor.Font = font;

var line = make("TextLine");
line.ParagraphElements.Add(make("RuntimeParagraphTabElement"));
line.ParagraphElements.Add(run);
var paragraph = make("RuntimeParagraph");
paragraph.HorizontalAlignment = 3;
paragraph.TextLines.Add(line);
paragraph.TabStops.Add(make("RuntimeTabStop"));

var clone = paragraph.Clone();
check(clone.Equals(paragraph), "a clone equals its source");
clone.TextLines.Item(0).ParagraphElements(1).FontColor.Font.Italic = true;
check(!clone.Equals(paragraph) && !font.Italic, "a clone is deep unless told otherwise");

var kinds = [];
for (var items = new Enumerator(line.ParagraphElements); !items.atEnd(); items.moveNext()) kinds.push(items.item().Kind);
check(kinds.join() == "3,2", "enumeration in order");

WScript.Echo("ok");
