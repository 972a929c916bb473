# bash completion for brimly-fit
_brimly_fit() {
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    case $prev in
        --format)
            COMPREPLY=($(compgen -W 'auto jpeg png' -- "$cur"))
            return ;;
        --recipe)
            local IFS=$'\n'
            COMPREPLY=($(compgen -W "$(brimly-fit --list-recipes 2>/dev/null)" -- "${cur#[\"\']}"))
            local i
            for i in "${!COMPREPLY[@]}"; do COMPREPLY[i]=$(printf '%q' "${COMPREPLY[i]}"); done
            return ;;
        -o|--output)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -d -- "$cur"))
            return ;;
        --files-from)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return ;;
        --limit|--min|--max-edge|--exact|--crop|--dpi|-j|--jobs)
            return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--limit --max-edge --min --exact --crop --format --dpi
            --recipe --list-recipes -o --output --keep-tree --files-from -0 --null -n --dry-run
            -j --jobs --json -q --quiet --no-progress -h --help --version' -- "$cur"))
        return
    fi
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -f -- "$cur"))
}
complete -F _brimly_fit brimly-fit
