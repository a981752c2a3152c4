# make_page.awk: one manual page, in one language, from a program's own
# sections and the layout every page shares.
#
#   awk -v lang=it -v program=fattori -v version=1.0.0 -v date=2026-01-31 \
#       -v datadir=/usr/local/share/numeri -v flags="primes" -v others="numeri divisori ..." \
#       -f make_page.awk fattori.man layout.man
#
# Both files hold the two languages side by side: a line "[it]" or "[en]"
# starts lines for that language only, "[*]" goes back to lines for both.
# "@if FLAG" ... "@endif" keeps lines only for pages with FLAG, "@if !FLAG"
# only for the others (not nested; they hold in both languages). A program's
# file names its flags on a "@flags" line, the build adds more in the
# variable flags.
#
# The layout decides the sections and their order: ".SH ENGLISH = ITALIAN".
# A program's file has sections ".SH ENGLISH" of its own, whose lines go where
# the layout's section has "@BODY@". A section left empty is not written.
# "@SEE_ALSO@" becomes the list of the other pages, "@SUITE@" the list of the
# suite's programs (in the variables others and suite).

BEGIN {
  if (lang != "it" && lang != "en") fail("lang must be it or en")
  addFlags(flags)
  sectionCount = 0
}

FNR == 1 {
  block = "*"
  keeping = 1
  fileIndex++
  current = ""
}

/^\[(it|en|\*)\]$/ {
  block = substr($0, 2, length($0) - 2)
  next
}

/^@flags / {
  addFlags(substr($0, 8))
  next
}

/^@if !?[a-z-]+$/ {
  name = substr($0, 5)
  wanted = 1
  if (substr(name, 1, 1) == "!") { name = substr(name, 2); wanted = 0 }
  keeping = ((name in flag) == wanted)
  next
}

/^@endif$/ {
  keeping = 1
  next
}

!keeping { next }

block != "*" && block != lang { next }

{
  gsub(/@PROGRAM@/, program)
  gsub(/@PROGRAM_UPPER@/, toupper(program))
  gsub(/@VERSION@/, version)
  gsub(/@DATE@/, date)
  gsub(/@DATADIR@/, datadir)
}

/^@SUITE@$/ {
  $0 = suiteList()
}

# The program's own sections.
fileIndex == 1 && /^\.SH / {
  current = substr($0, 5)
  if (current in pageBody) fail(FILENAME ": section " current " twice")
  pageBody[current] = ""
  next
}
fileIndex == 1 {
  if (current == "") fail(FILENAME ": text before the first section")
  pageBody[current] = pageBody[current] $0 "\n"
  next
}

# The layout: what comes before the first section is the page's head.
/^\.SH / {
  split(substr($0, 5), names, / = /)
  if (names[2] == "") fail(FILENAME ": section without its Italian name: " $0)
  current = names[1]
  order[++sectionCount] = current
  title[current] = (lang == "it") ? names[2] : names[1]
  layoutBody[current] = ""
  next
}
current == "" {
  head = head $0 "\n"
  next
}
/^@BODY@$/ {
  hasBody[current] = 1
  layoutBody[current] = layoutBody[current] "@BODY@\n"
  next
}
/^@SEE_ALSO@$/ {
  layoutBody[current] = layoutBody[current] seeAlso()
  next
}
{
  layoutBody[current] = layoutBody[current] $0 "\n"
}

END {
  if (failed) exit 1
  for (name in pageBody)
    if (!(name in hasBody)) fail("the layout has no place for the section " name)
  printf "%s", head
  for (i = 1; i <= sectionCount; i++) {
    name = order[i]
    text = layoutBody[name]
    sub(/@BODY@\n/, "\001", text)
    split(text, parts, "\001")
    text = parts[1] pageBody[name] parts[2]
    if (text ~ /^[ \n]*$/) continue
    printf ".SH %s\n%s", title[name], text
  }
}

function addFlags(list,    words, n, k) {
  n = split(list, words, " ")
  for (k = 1; k <= n; k++) flag[words[k]] = 1
}

function seeAlso(    pages, n, k, text) {
  n = split(others, pages, " ")
  text = ""
  for (k = 1; k <= n; k++) text = text ".BR " pages[k] " (6)" (k < n ? "," : "") "\n"
  return text
}

# The suite's programs as a sentence: "a, b e c." or "a, b and c.".
function suiteList(    programs, n, k, text) {
  n = split(suite, programs, " ")
  text = ""
  for (k = 1; k <= n; k++) {
    if (k < n - 1) text = text ".BR " programs[k] " ,\n"
    else if (k == n - 1) text = text ".B " programs[k] "\n" (lang == "it" ? "e" : "and") "\n"
    else text = text ".BR " programs[k] " ."
  }
  return text
}

function fail(message) {
  print "make_page.awk: " message > "/dev/stderr"
  failed = 1
  exit 1
}
