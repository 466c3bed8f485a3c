#!/usr/bin/env bash
# Makes the workbook fixtures of the site-list reader's tests, each by a
# real producer: LibreOffice Calc (a flat ODS converted headless),
# python3-openpyxl, and veluna-cli's own export (libxlsxwriter). Run once
# after changing what they hold, then commit the .xlsx files:
#
#   tests/data/workbooks/make-fixtures.sh [build]
#
# The build folder (default ./build) must hold veluna-cli.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# LibreOffice: three sheets (a note first, then the pagers and the tables,
# named in Chinese), a merged title over the header, text and number
# addresses, a number padded by a 0000000 format, a fraction, an empty row,
# a date, a formula with its value, a boolean.
cat >"$work/calc.fods" <<'FODS'
<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
  xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
  xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
  xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
  xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
  xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
  office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
 <office:automatic-styles>
  <number:number-style style:name="N7"><number:number number:decimal-places="0" number:min-decimal-places="0" number:min-integer-digits="7"/></number:number-style>
  <style:style style:name="padded" style:family="table-cell" style:data-style-name="N7"/>
  <number:date-style style:name="D1"><number:year number:style="long"/><number:text>-</number:text><number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/></number:date-style>
  <style:style style:name="dated" style:family="table-cell" style:data-style-name="D1"/>
  <number:boolean-style style:name="B1"><number:boolean/></number:boolean-style>
  <style:style style:name="logical" style:family="table-cell" style:data-style-name="B1"/>
 </office:automatic-styles>
 <office:body><office:spreadsheet>
  <table:table table:name="说明">
   <table:table-row><table:table-cell office:value-type="string"><text:p>第二张表是传呼机，第三张表是餐桌</text:p></table:table-cell></table:table-row>
  </table:table>
  <table:table table:name="传呼机">
   <table:table-row><table:table-cell table:number-columns-spanned="6" office:value-type="string"><text:p>本店传呼机</text:p></table:table-cell><table:covered-table-cell table:number-columns-repeated="5"/></table:table-row>
   <table:table-row>
    <table:table-cell office:value-type="string"><text:p>传呼号</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>地址码</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>机型</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>极性</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>速率</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>音调</text:p></table:table-cell>
   </table:table-row>
   <table:table-row>
    <table:table-cell office:value-type="float" office:value="1"><text:p>1</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>0012345</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>数字标准</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>反</text:p></table:table-cell>
    <table:table-cell office:value-type="float" office:value="1200"><text:p>1200</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>音调1</text:p></table:table-cell>
   </table:table-row>
   <table:table-row><table:table-cell/></table:table-row>
   <table:table-row>
    <table:table-cell office:value-type="float" office:value="2"><text:p>2</text:p></table:table-cell>
    <table:table-cell office:value-type="float" office:value="1234567"><text:p>1234567</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>数字新型</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>正</text:p></table:table-cell>
    <table:table-cell office:value-type="float" office:value="512"><text:p>512</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>音调2</text:p></table:table-cell>
   </table:table-row>
   <table:table-row>
    <table:table-cell office:value-type="float" office:value="3"><text:p>3</text:p></table:table-cell>
    <table:table-cell table:style-name="padded" office:value-type="float" office:value="12345"><text:p>0012345</text:p></table:table-cell>
   </table:table-row>
   <table:table-row>
    <table:table-cell office:value-type="float" office:value="4.5"><text:p>4.5</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>7654321</text:p></table:table-cell>
   </table:table-row>
   <table:table-row>
    <table:table-cell office:value-type="float" office:value="5"><text:p>5</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>7654321</text:p></table:table-cell>
    <table:table-cell table:style-name="dated" office:value-type="date" office:date-value="2024-03-05"><text:p>2024-03-05</text:p></table:table-cell>
   </table:table-row>
   <table:table-row>
    <table:table-cell table:formula="of:=2*3" office:value-type="float" office:value="6"><text:p>6</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>1111111</text:p></table:table-cell>
   </table:table-row>
   <table:table-row>
    <table:table-cell office:value-type="float" office:value="7"><text:p>7</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>2222222</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>英文</text:p></table:table-cell>
    <table:table-cell table:style-name="logical" office:value-type="boolean" office:boolean-value="true"><text:p>TRUE</text:p></table:table-cell>
   </table:table-row>
  </table:table>
  <table:table table:name="餐桌">
   <table:table-row>
    <table:table-cell office:value-type="string"><text:p>餐桌号</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>Pellora特征码</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>对应传呼号1</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>对应传呼号2</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>对应传呼号3</text:p></table:table-cell>
   </table:table-row>
   <table:table-row>
    <table:table-cell office:value-type="float" office:value="12"><text:p>12</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>0AFF00</text:p></table:table-cell>
    <table:table-cell office:value-type="float" office:value="1"><text:p>1</text:p></table:table-cell>
    <table:table-cell office:value-type="string"><text:p>无</text:p></table:table-cell>
    <table:table-cell office:value-type="float" office:value="3"><text:p>3</text:p></table:table-cell>
   </table:table-row>
  </table:table>
 </office:spreadsheet></office:body>
</office:document>
FODS
timeout 120 soffice -env:UserInstallation="file://$work/profile" --headless --norestore \
  --convert-to xlsx --outdir "$work" "$work/calc.fods" >/dev/null
cp "$work/calc.xlsx" "$here/calc-lists.xlsx"

# openpyxl: inline strings, an English sheet name after another sheet,
# 2.0 and 5.5, a number padded by its format, a formula never calculated
# (openpyxl keeps no values), a date, a boolean, a gap between rows.
# Debian's python3, which python3-openpyxl serves.
/usr/bin/python3 - "$here/openpyxl-pagers.xlsx" <<'PY'
import datetime, sys
from openpyxl import Workbook
book = Workbook()
book.active.title = "Notes"
book.active["A1"] = "the pagers are on the next sheet"
sheet = book.create_sheet("pagers")
sheet.append(["传呼号", "地址码", "机型", "极性", "速率", "音调"])
sheet.append([1, "0012345", "数字标准", "反", "1200", "音调1"])
sheet.append([2.0, 1234567.0, "数字新型", "正", 512, "音调2"])
sheet.append([3, 12345])
sheet["B4"].number_format = "0000000"
sheet.append([4, 5.5])
sheet.append(["=1+2", "7654321"])
sheet.append([7, "2222222", datetime.date(2024, 3, 5)])
sheet.append([8, "3333333", "英文", False])
sheet["A10"] = 9
sheet["B10"] = " 4444444 "
book.save(sys.argv[1])
PY

# Our own export (libxlsxwriter), of a full host's pagers.
"$build/cli/veluna-cli" show "$root/tests/data/memory/full-host.bin" pagers --xlsx "$here/export-full-host-pagers.xlsx"
echo "made: $(cd "$here" && ls ./*.xlsx | tr '\n' ' ')"
