#!/usr/bin/env bash
# The TikZ and pict2e outputs of a corpus of figures (every kind in every line type, paint,
# named and user colours, turned and Japanese strings, hatching, packs, arrow heads, marks,
# splines, function graphs) typeset by pdfLaTeX, LuaLaTeX and upLaTeX + dvipdfmx, and each
# page compared with the tpic document typeset by upLaTeX + dvipdfmx: no TeX error, no
# warning about a special, and the ink of every page (rasterised at 300 dpi, dilated by two
# pixels) covering the reference's with an intersection over union of at least 0.95; on the
# colour pages, the ink's colours found on the reference's page too.
# The table of those figures goes to OUT/portable_corpus_iou.txt; the files to OUT/portable_corpus/.
# Usage: corpus.sh KRESLIT_CLI CORPUS_FIGURES INK_OVERLAP OUT [SEED]
set -euo pipefail

usage="usage: corpus.sh KRESLIT_CLI CORPUS_FIGURES INK_OVERLAP OUT [SEED]"
cli=$(realpath "${1:?$usage}")
figures=$(realpath "${2:?$usage}")
overlap=$(realpath "${3:?$usage}")
out=$(realpath "${4:?$usage}")
seed=${5:-2026}
least=0.95
# Red written as blue in three of the colour page's 48 shapes brings its match to 0.946.
leastColourMatch=0.98
work=$out/portable_corpus
table=$out/portable_corpus_iou.txt

fail() {
    echo "portable_corpus: $*" >&2
    exit 1
}
for tool in pdflatex lualatex uplatex dvipdfmx pdftoppm; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/deps installs it)"
done

rm -rf "$work"
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
cd "$work"

"$figures" . "$seed" || fail "corpus_figures failed"
# Documents in UTF-8 (upLaTeX reads them as they are), strings turned with \rotatebox,
# colour output with xcolor's names only where a page asks for it.
printf '[General]\nLanguage=0\n[OutPut]\nUTF8FLG=1\nUSEGRAPHICX=1\nCOLORFLG=0\n' >mono.ini
printf '[General]\nLanguage=0\n[OutPut]\nUTF8FLG=1\nUSEGRAPHICX=1\nCOLORFLG=1\nXCOLORFLG=1\n[Color]\nUSEDEFINECOLOR=1\n' >colour.ini

pages=()
japanese=()
coloured=()
mkdir -p tpic
while read -r name ja colour; do
    pages+=("$name")
    japanese+=("$ja")
    coloured+=("$colour")
    ini=mono.ini
    [[ $colour == 1 ]] && ini=colour.ini
    "$cli" convert "$name.tex" "tpic/$name.tex" --ini "$ini" || fail "convert $name failed"
    "$cli" export "$name.tex" "$name.tikz" --ini "$ini" || fail "export $name.tikz failed"
    "$cli" export "$name.tex" "$name.pict2e.tex" --ini "$ini" || fail "export $name.pict2e.tex failed"
    # A second run writes the same bytes.
    "$cli" export "$name.tex" again.tikz --ini "$ini" || fail "export $name.tikz failed"
    "$cli" export "$name.tex" again.pict2e.tex --ini "$ini" || fail "export $name.pict2e.tex failed"
    cmp -s "$name.tikz" again.tikz || fail "$name.tikz differs from one export to the next"
    cmp -s "$name.pict2e.tex" again.pict2e.tex || fail "$name.pict2e.tex differs from one export to the next"
done <pages.txt

# One page a figure, its box at the page's top left corner plus an inch, where every engine
# and dvipdfmx put the box TeX ships out.
# wrapper NAME CLASS_LINE PREAMBLE_LINES TAKES_JAPANESE FILE_OF_PAGE(%s for the page's name)
wrapper() {
    local name=$1 class=$2 preamble=$3 takesJapanese=$4 file=$5 i
    {
        echo "$class"
        echo "$preamble"
        echo '\pagestyle{empty}'
        echo '\newsavebox{\kreslitfigure}'
        echo '\begin{document}'
        for i in "${!pages[@]}"; do
            [[ ${japanese[$i]} == 1 && $takesJapanese == 0 ]] && continue
            # shellcheck disable=SC2059
            printf '\\sbox{\\kreslitfigure}{\\input{'"$file"'}}\\shipout\\hbox{\\usebox{\\kreslitfigure}}%%\n' "${pages[$i]}"
        done
        echo '\end{document}'
    } >"$name.tex"
}

pdfClass='\documentclass[a4paper]{article}'
upClass='\documentclass[a4paper,dvipdfmx]{ujarticle}'
# The reference: the document itself, as the editor's EPS and PDF export typesets it.
wrapper tpic "$upClass" $'\\usepackage{graphicx}\n\\usepackage[dvipsnames]{xcolor}' 1 'tpic/%s.tex'
runs=(tpic)
for format in tikz pict2e; do
    extension=$format
    [[ $format == pict2e ]] && extension=pict2e.tex
    preamble=$(cat "preamble-$format.tex")
    wrapper "$format-pdflatex" "$pdfClass" "$preamble" 0 "%s.$extension"
    # Japanese through LuaTeX-ja, and Latin text in Computer Modern as in the other engines:
    # LuaLaTeX's own Latin Modern draws the same strings at the same places with heavier
    # strokes, which is no fault of the outputs but costs a page of text up to 0.06 of IoU.
    wrapper "$format-lualatex" "$pdfClass" \
        $'\\usepackage[OT1]{fontenc}\n\\renewcommand{\\rmdefault}{cmr}\n\\usepackage{luatexja}\n'"$preamble" \
        1 "%s.$extension"
    wrapper "$format-uplatex" "$upClass" "$preamble" 1 "%s.$extension"
    runs+=("$format-pdflatex" "$format-lualatex" "$format-uplatex")
done

# typeset RUN: the PDF, the TeX log and the driver's messages, then the pages as gray PGM.
typeset() {
    local run=$1 engine=${1##*-}
    [[ $run == tpic ]] && engine=uplatex
    timeout 300 "$engine" -interaction=nonstopmode -halt-on-error "$run.tex" >"$run.out" 2>&1 ||
        { echo "$run: $engine stopped"; return 1; }
    if [[ $engine == uplatex ]]; then
        # The Japanese faces embedded, for the upTeX fonts.
        timeout 120 dvipdfmx -f uptex-haranoaji.map "$run.dvi" >"$run.driver" 2>&1 ||
            { echo "$run: dvipdfmx failed"; return 1; }
    else
        : >"$run.driver"
    fi
    # Six inches square from the page's corner holds every figure of the corpus.
    pdftoppm -r 300 -gray -x 0 -y 0 -W 1800 -H 1800 "$run.pdf" "$run-page"
}
export -f typeset
# Two at a time: the machines that run this have two cores.
printf '%s\n' "${runs[@]}" | xargs -P 2 -I{} bash -c 'typeset "$@"' _ {} >typeset.out 2>&1 ||
    fail "$(cat typeset.out)"$'\n'"$(grep -h -A3 '^!' ./*.log 2>/dev/null | head -20)"

problems=""
for run in "${runs[@]}"; do
    if grep -q '^!' "$run.log"; then
        problems+="$run: $(grep -m1 '^!' "$run.log")"$'\n'
    fi
    special=$(grep -h -i 'special' "$run.log" "$run.out" "$run.driver" | grep -i -v '^\(Package\|File\|Document Class\)' | head -3 || true)
    [[ -n $special ]] && problems+="$run: $special"$'\n'
done
[[ -z $problems ]] || fail $'warnings or errors:\n'"$problems"

# The IoU of every page against the reference's.
mapfile -t reference < <(ls tpic-page-*.pgm)
[[ ${#reference[@]} -eq ${#pages[@]} ]] ||
    fail "the reference has ${#reference[@]} pages for ${#pages[@]} figures"
declare -A iou
for run in "${runs[@]:1}"; do
    mapfile -t mine < <(ls "$run"-page-*.pgm)
    pairs=()
    k=0
    takesJapanese=1
    [[ $run == *-pdflatex ]] && takesJapanese=0
    for i in "${!pages[@]}"; do
        [[ ${japanese[$i]} == 1 && $takesJapanese == 0 ]] && continue
        pairs+=("${reference[$i]}" "${mine[$k]}")
        k=$((k + 1))
    done
    [[ $k -eq ${#mine[@]} ]] || fail "$run has ${#mine[@]} pages for $k figures"
    mapfile -t values < <("$overlap" "${pairs[@]}") || fail "ink_overlap failed"
    k=0
    for i in "${!pages[@]}"; do
        [[ ${japanese[$i]} == 1 && $takesJapanese == 0 ]] && continue
        iou[$run,$i]=${values[$k]%% *}
        k=$((k + 1))
    done
done

# The pages in colour: the share of ink pixels that find their colour on the other page
# within two pixels (a colour written wrong keeps the ink where it was).
declare -A match
pageNumber() { # RUN INDEX: the page of figure INDEX in RUN's PDF
    local run=$1 index=$2 n=0 i
    for i in $(seq 0 "$index"); do
        [[ ${japanese[$i]} == 1 && $run == *-pdflatex ]] && continue
        n=$((n + 1))
    done
    echo "$n"
}
for i in "${!pages[@]}"; do
    [[ ${coloured[$i]} == 1 ]] || continue
    for run in "${runs[@]}"; do
        n=$(pageNumber "$run" "$i")
        pdftoppm -r 300 -x 0 -y 0 -W 1800 -H 1800 -f "$n" -l "$n" -singlefile "$run.pdf" "$run-colour-$i"
    done
    for run in "${runs[@]:1}"; do
        line=$("$overlap" "tpic-colour-$i.ppm" "$run-colour-$i.ppm") || fail "ink_overlap failed"
        match[$run,$i]=${line##* }
    done
done

{
    printf 'IoU of the 2-pixel-dilated ink at 300 dpi against tpic (upLaTeX + dvipdfmx), seed %s\n' "$seed"
    printf '%-16s' kind
    for run in "${runs[@]:1}"; do printf ' %15s' "$run"; done
    printf '\n'
    for i in "${!pages[@]}"; do
        printf '%-16s' "${pages[$i]}"
        for run in "${runs[@]:1}"; do printf ' %15s' "${iou[$run,$i]:--}"; done
        printf '\n'
    done
    for i in "${!pages[@]}"; do
        [[ ${coloured[$i]} == 1 ]] || continue
        printf '%-16s' "${pages[$i]} (RGB)"
        for run in "${runs[@]:1}"; do printf ' %15s' "${match[$run,$i]}"; done
        printf '\n'
    done
    printf '(RGB: the share of ink pixels whose colour the other page has within two pixels)\n'
} >"$table"
cat "$table"

low=""
for i in "${!pages[@]}"; do
    for run in "${runs[@]:1}"; do
        value=${iou[$run,$i]:-}
        [[ -n $value ]] || continue
        if awk -v v="$value" -v m="$least" 'BEGIN { exit !(v < m) }'; then
            low+=" ${pages[$i]}/$run"
        fi
    done
done
for key in "${!match[@]}"; do
    if awk -v v="${match[$key]}" -v m="$leastColourMatch" 'BEGIN { exit !(v < m) }'; then
        low+=" ${pages[${key#*,}]}/${key%,*} colours"
    fi
done
[[ -z $low ]] || fail "below $least (colours $leastColourMatch):$low (pages in $work)"
echo "portable_corpus: ${#pages[@]} figures, both outputs, three engines: every page agrees"
