#!/usr/bin/env bash
# Documents as kreslit-cli writes them, typeset by the real TeX tool chain: a figure of
# several kinds and the empty figure must both pass platex and dvipdfmx without errors.
# Usage: typeset.sh KRESLIT_CLI FIGURE.tex
set -euo pipefail

cli=${1:?usage: typeset.sh KRESLIT_CLI FIGURE.tex}
figure=${2:?usage: typeset.sh KRESLIT_CLI FIGURE.tex}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "typeset: $*" >&2
    [[ -f $work/wrap.log ]] && grep -A3 '^!' "$work/wrap.log" >&2
    exit 1
}
for tool in platex dvipdfmx; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/deps installs it)"
done

export XDG_RUNTIME_DIR=$work
"$cli" convert "$figure" "$work/figure.tex" --defaults || fail "convert failed"
printf '%%KreslitVersion4.32a\n' >"$work/empty-in.tex"
"$cli" convert "$work/empty-in.tex" "$work/empty.tex" --defaults || fail "convert failed"

# The start settings write Shift_JIS, which platex reads when told so.
cat >"$work/wrap.tex" <<'TEX'
\documentclass[a4paper,10pt]{jarticle}
\usepackage{color}
\begin{document}
\input{figure.tex}\par
\input{empty.tex}\par
\end{document}
TEX
cd "$work"
timeout 120 platex -kanji=sjis -interaction=nonstopmode -halt-on-error wrap.tex >/dev/null 2>&1 ||
    fail "platex stopped"
timeout 60 dvipdfmx -f ptex-haranoaji.map wrap.dvi >/dev/null 2>&1 || fail "dvipdfmx failed"
[[ -s wrap.pdf ]] || fail "no PDF"
echo "typeset: figure and empty figure typeset"
