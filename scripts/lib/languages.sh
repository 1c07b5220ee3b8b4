# shellcheck shell=bash
# scripts/lib/languages.sh: the rows of tests/languages.txt for the shell
# scripts (sourced, not run on its own).
#
#   vocaro_languages
#          prints every row, its fields separated by "|" and trimmed
#   vocaro_language NAME
#          sets language_locale, language_font, language_font_package and
#          language_faces (an array) from the row NAME; fails when there is none

vocaro_languages_file="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tests/languages.txt"

vocaro_languages() {
  sed -e 's/#.*//' -e 's/[[:space:]]*|[[:space:]]*/|/g' -e 's/^[[:space:]]*//' \
      -e 's/[[:space:]]*$//' -e '/^$/d' "$vocaro_languages_file"
}

vocaro_language() {
  local name locale _id _page _picked _shown font package faces
  while IFS='|' read -r name locale _id _page _picked _shown font package faces; do
    if [ "$name" = "$1" ]; then
      language_locale=$locale
      language_font=$font
      language_font_package=$package
      IFS=',' read -r -a language_faces <<<"$faces"
      language_faces=("${language_faces[@]# }")
      return 0
    fi
  done < <(vocaro_languages)
  echo "no language $1 in $vocaro_languages_file" >&2
  return 1
}
