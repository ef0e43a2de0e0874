/*
 * Builds the source text of a Delphi unit in one string, each helper appending its lines to the
 * caller's text through AddLine. GenerateUnit writes the unit's frame and runs over the class
 * numbers twice: first the record and class declarations for the interface section, then the
 * bodies for the implementation section. Both passes derive the class name from the same number,
 * so each body finds its declaration. Nothing is random or kept between calls; the class number
 * alone makes one class differ from another.
 */
#pragma once
// A Delphi unit of realistic shape, as large as asked: records (variant and packed ones),
// classes with fields, properties and methods, their implementations with comments, strings,
// case, nested try blocks, repeat loops and headings split over lines. The same count always
// gives the same text.
#include <string>

namespace generated_unit {

// Each class adds this many routines to the implementation section.
inline constexpr int kRoutinesPerClass = 7;
// Each class, its record and its routines take about this many lines.
inline constexpr int kLinesPerClass = 122;

// One call is one line of the unit, as long as the text passed in holds no line break; the lines
// per class are counted on that.
inline void AddLine(std::string& text, const std::string& line)
{
    text += line;
    text += "\r\n";
}

// The totals record of a class: a variant record, packed for every other class.
inline void AddRecordDeclaration(std::string& text, const std::string& name, int number)
{
    AddLine(text, "  { The totals of one " + name + ", by kind. }");
    // Even numbers get the packed form: class 0 gives "TOrderRow0Totals = packed record", class 1
    // "TOrderRow1Totals = record".
    AddLine(text, "  " + name + "Totals = " + std::string(number % 2 ? "" : "packed ") + "record");
    AddLine(text, "    Count: Integer;");
    // A variant part has no end of its own: the one "end;" below closes both the case and the
    // record. A scanner that counts an end for this case would lose its place.
    AddLine(text, "    case Kind: Byte of");
    AddLine(text, "      0: (Amount: Currency);");
    AddLine(text, "      1: (Low, High: Word);");
    AddLine(text, "  end;");
    AddLine(text, "");
}

// Declares the seven routines that AddClassImplementation gives bodies to. The two must change
// together, since a heading here without its body there, or the reverse, is no valid unit. These
// headings stand inside the class and have no begin after them.
inline void AddClassDeclaration(std::string& text, const std::string& name)
{
    AddLine(text, "  { " + name + " keeps one row of the order table. }");
    AddLine(text, "  " + name + " = class(TCustomControl)");
    AddLine(text, "  private");
    AddLine(text, "    FItems: TStringList;");
    AddLine(text, "    FCaption: string;");
    AddLine(text, "    function GetItem(Index: Integer): string;");
    AddLine(text, "    procedure SetItem(Index: Integer; const Value: string);");
    AddLine(text, "  protected");
    AddLine(text, "    procedure Paint; override;");
    AddLine(text, "  public");
    AddLine(text, "    constructor Create(AOwner: TComponent); override;");
    AddLine(text, "    destructor Destroy; override;");
    AddLine(text, "    function Total(First, Last: Integer): Longint;");
    AddLine(text, "    procedure Post(const FileName: string);");
    AddLine(text, "    property Items[Index: Integer]: string read GetItem write SetItem;");
    AddLine(text, "  end;");
    AddLine(text, "");
}

// Writes 97 lines; with 8 from the record and 17 from the class declaration that makes the 122 of
// kLinesPerClass. Adding or dropping a line here calls for a new value there, or the unit's size
// drifts from what the caller asked for.
inline void AddClassImplementation(std::string& text, const std::string& name, int number)
{
    // The number goes into the caption and into the factor in Total, so the bodies are not all the
    // same text.
    const std::string n = std::to_string(number);
    AddLine(text, "{ " + name + " }");
    AddLine(text, "");
    AddLine(text, "constructor " + name + ".Create(AOwner: TComponent);");
    AddLine(text, "begin");
    AddLine(text, "  inherited Create(AOwner);");
    AddLine(text, "  FItems := TStringList.Create;");
    AddLine(text, "  FCaption := 'Row " + n + "';");
    AddLine(text, "  Width := 120; Height := 24;");
    AddLine(text, "end;");
    AddLine(text, "");
    AddLine(text, "destructor " + name + ".Destroy;");
    AddLine(text, "begin");
    AddLine(text, "  FItems.Free;");
    AddLine(text, "  inherited Destroy;");
    AddLine(text, "end;");
    AddLine(text, "");
    AddLine(text, "function " + name + ".GetItem(Index: Integer): string;");
    AddLine(text, "begin");
    AddLine(text, "  if (Index >= 0) and (Index < FItems.Count) then");
    AddLine(text, "    Result := FItems[Index]");
    AddLine(text, "  else");
    // An empty string literal and a comment of the (* *) kind share this line with code.
    AddLine(text, "    Result := ''; (* out of range: nothing *)");
    AddLine(text, "end;");
    AddLine(text, "");
    // The semicolon at the end of this line separates parameters inside the open parenthesis; the
    // heading ends only at the one after "string)" on the next line.
    AddLine(text, "procedure " + name + ".SetItem(Index: Integer;");
    AddLine(text, "  const Value: string);");
    AddLine(text, "begin");
    AddLine(text, "  while FItems.Count <= Index do FItems.Add('');");
    AddLine(text, "  FItems[Index] := Value;");
    AddLine(text, "  Invalidate;");
    AddLine(text, "end;");
    AddLine(text, "");
    AddLine(text, "procedure " + name + ".Paint;");
    AddLine(text, "var");
    AddLine(text, "  R: TRect;");
    AddLine(text, "begin");
    AddLine(text, "  R := ClientRect;");
    AddLine(text, "  with Canvas do");
    AddLine(text, "  begin");
    AddLine(text, "    Brush.Color := clWindow;");
    AddLine(text, "    FillRect(R);");
    // Unlike the record's variant part, a case statement has its own end. Its else belongs to the
    // case, not to an if, and the "end;" after it leaves the with block's begin still open.
    AddLine(text, "    case Tag mod 3 of");
    AddLine(text, "      0: TextOut(R.Left + 2, R.Top + 2, FCaption);");
    AddLine(text, "      1: TextOut(R.Left + 4, R.Top, 'Total: ' + IntToStr(Total(0, 9)));");
    AddLine(text, "    else");
    // The braces stand in string literals, so they neither open nor close a comment. Taken for
    // one, they would swallow the code between them.
    AddLine(text, "      TextOut(0, 0, '{' + FCaption + '}');");
    AddLine(text, "    end;");
    AddLine(text, "  end;");
    AddLine(text, "end;");
    AddLine(text, "");
    // This heading is split after a comma, in the middle of a parameter group, where SetItem's is
    // split between two parameters.
    AddLine(text, "function " + name + ".Total(First,");
    AddLine(text, "  Last: Integer): Longint;");
    AddLine(text, "var");
    AddLine(text, "  I: Integer;");
    AddLine(text, "begin");
    AddLine(text, "  Result := 0;");
    AddLine(text, "  try");
    AddLine(text, "    for I := First to Last do");
    AddLine(text, "      Inc(Result, StrToIntDef(GetItem(I), 0) * " + n + ");");
    AddLine(text, "  finally");
    // A repeat loop is closed by its until and takes no end, here all on one line; the "end;"
    // below belongs to the try.
    AddLine(text, "    repeat Dec(I) until I <= First;");
    AddLine(text, "  end;");
    AddLine(text, "end;");
    AddLine(text, "");
    AddLine(text, "procedure " + name + ".Post(const FileName: string);");
    AddLine(text, "var");
    AddLine(text, "  F: TextFile;");
    AddLine(text, "  I, Tries: Integer;");
    AddLine(text, "begin");
    AddLine(text, "  Tries := 0;");
    // The deepest nesting of the unit: repeat, try, try, for with begin, case, and a case arm with
    // its own begin. Five "end;" lines follow, for the arm, the case, the for body, the inner try
    // and the outer try, and until closes the repeat.
    AddLine(text, "  repeat");
    AddLine(text, "    Inc(Tries);");
    AddLine(text, "    try");
    AddLine(text, "      AssignFile(F, FileName);");
    AddLine(text, "      Rewrite(F);");
    AddLine(text, "      try");
    AddLine(text, "        for I := 0 to FItems.Count - 1 do");
    AddLine(text, "        begin");
    AddLine(text, "          case I mod 2 of");
    AddLine(text, "            0: Writeln(F, FItems[I]);");
    AddLine(text, "            1: begin");
    AddLine(text, "                 Write(F, '  ');");
    AddLine(text, "                 Writeln(F, FItems[I]);");
    AddLine(text, "               end;");
    AddLine(text, "          end;");
    AddLine(text, "        end;");
    AddLine(text, "      finally");
    AddLine(text, "        CloseFile(F);");
    AddLine(text, "      end;");
    AddLine(text, "    except");
    AddLine(text, "      on E: EInOutError do");
    AddLine(text, "        if Tries >= 3 then raise");
    AddLine(text, "        else ShowMessage('Retrying ' + FileName);");
    AddLine(text, "    end;");
    AddLine(text, "  until Tries >= 3;");
    AddLine(text, "end;");
    AddLine(text, "");
}

// The class name of class number i.
inline std::string ClassName(int i) { return "TOrderRow" + std::to_string(i); }

// About kLinesPerClass lines per class.
inline std::string GenerateUnit(int classes)
{
    std::string text;
    // The frame around the classes is 11 lines, 8 here and 3 around the bodies, so 1639 classes
    // give 1639 * 122 + 11 = 199969 lines. The unit name matches the file name OrderRows.pas that
    // the scanner benchmark writes to.
    AddLine(text, "unit OrderRows;");
    AddLine(text, "");
    AddLine(text, "interface");
    AddLine(text, "");
    AddLine(text, "uses");
    AddLine(text, "  SysUtils, WinTypes, Classes, Graphics, Controls;");
    AddLine(text, "");
    AddLine(text, "type");
    // All declarations come before the word implementation, as Delphi wants them, hence two loops
    // over the classes and not one. With a count of 0 neither loop runs and only the frame is
    // left.
    for (int i = 0; i < classes; ++i) {
        AddRecordDeclaration(text, ClassName(i), i);
        AddClassDeclaration(text, ClassName(i));
    }
    AddLine(text, "implementation");
    AddLine(text, "");
    for (int i = 0; i < classes; ++i) AddClassImplementation(text, ClassName(i), i);
    AddLine(text, "end.");
    return text;
}

} // namespace generated_unit
