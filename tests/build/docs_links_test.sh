#!/usr/bin/env bash
# Checks the documentation against the tree and the code:
#   docs_links_test.sh links <source root>
#       every relative link of README.md, CONTRIBUTING.md and docs/*.md leads to a file or folder that
#       exists, and its #anchor, if any, to a heading of that page; and every name in backticks that is a
#       path of the tree exists.
#   docs_links_test.sh options <source root> <companion>
#       every option that the companion's --help lists is named in docs/pictures.md, as `--option`.
#
# What counts as a path, in prose (fenced code blocks are examples and are left out): a span in backticks
# without blanks, placeholders or patterns (none of < > * $ = : , " ' ~), which, after a leading ./,
# starts with one of the tree's top-level folders and a slash (bench/ cmake/ config/ docs/ media/ scripts/
# src/ tests/ .ci/) or is one of its top-level files; it is taken from the root. A bare file name ending in
# .cpp, .h or .cmake is a source file, which must exist somewhere in the tree. Other names (Ogre.log,
# build/run/..., a user's Ocean.frag) are what a run makes or what the reader writes, and are not checked.
set -u

mode=$1
root=$2
cd "$root" || exit 2
failures=0

fail() {
    echo "$1: $2" >&2
    failures=$((failures + 1))
}

prose() {
    sed '/^```/,/^```/d' "$1"
}

# The anchors of a page's headings, as a Markdown renderer makes them: lower case, punctuation dropped,
# blanks turned into hyphens.
anchors() {
    prose "$1" | sed -n 's/^#\{1,6\} \(.*\)$/\1/p' | sed -e 's/.*/\L&/' -e 's/[^a-z0-9 _-]//g' -e 's/ /-/g'
}

check_link() {
    local page=$1 target=$2 file anchor
    case $target in
        http://* | https://* | mailto:*) return ;;
    esac
    file=${target%%#*}
    anchor=
    [[ $target == *"#"* ]] && anchor=${target#*#}
    if [ -z "$file" ]; then
        file=$page
    else
        file=$(dirname "$page")/$file
    fi
    if [ ! -e "$file" ]; then
        fail "$page" "the link ($target) leads to no file: $file"
    elif [ -n "$anchor" ] && ! anchors "$file" | grep -qxF -- "$anchor"; then
        fail "$page" "the link ($target) names no heading of $file"
    fi
}

TOP_FOLDERS='^(bench|cmake|config|docs|media|scripts|src|tests|\.ci)/'
TOP_FILES='^(CMakeLists\.txt|README\.md|CONTRIBUTING\.md|\.clang-format|\.gitignore)$'

check_name() {
    local page=$1 name=${2#./}
    [[ $name =~ [[:space:]\<\>*\$=:,\"\'~] ]] && return
    if [[ $name =~ $TOP_FOLDERS || $name =~ $TOP_FILES ]]; then
        [ -e "$name" ] || fail "$page" "\`$2\` names no file or folder of the tree"
    elif [[ $name =~ ^[A-Za-z0-9_]+\.(cpp|h|cmake)$ ]]; then
        [ -n "$(find bench cmake media src tests -name "$name" -print -quit)" ] ||
            fail "$page" "\`$2\` names no source file of the tree"
    fi
}

check_pages() {
    local page target name
    for page in README.md CONTRIBUTING.md docs/*.md; do
        while IFS= read -r target; do
            check_link "$page" "$target"
        done < <(prose "$page" | grep -o '\](\([^)]*\))' | sed 's/^](\(.*\))$/\1/')
        while IFS= read -r name; do
            check_name "$page" "$name"
        done < <(prose "$page" | grep -o '`[^`]*`' | sed 's/^`\(.*\)`$/\1/')
    done
}

check_options() {
    local companion=$1 option usage
    usage=$("$companion" --help) || {
        fail "$companion" "--help failed"
        return
    }
    while IFS= read -r option; do
        grep -qF -- "\`$option" docs/pictures.md || fail docs/pictures.md "the companion's $option is not named"
    done < <(sed -n 's/^  \(--[a-z-]*\).*/\1/p' <<< "$usage")
    [ -n "$(sed -n 's/^  \(--[a-z-]*\).*/\1/p' <<< "$usage")" ] || fail "$companion" "--help lists no option"
}

case $mode in
    links) check_pages ;;
    options) check_options "$3" ;;
    *)
        echo "usage: $0 links <source root> | options <source root> <companion>" >&2
        exit 2
        ;;
esac
[ "$failures" -eq 0 ]
