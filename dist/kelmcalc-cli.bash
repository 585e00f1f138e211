# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for kelmcalc-cli
_kelmcalc_cli() {
    local cur prev words cword
    _init_completion || return

    local commands="bitrate frame titles streams scan discover plan"
    local command="" word
    for word in "${words[@]:1:cword-1}"; do
        case "$word" in
            bitrate | frame | titles | streams | scan | discover | plan) command="$word"; break ;;
        esac
    done

    case "$prev" in
        --method) COMPREPLY=($(compgen -W "cbr dezara" -- "$cur")); return ;;
        --format) COMPREPLY=($(compgen -W "1:1 4:3 16:9" -- "$cur")); return ;;
        --movement | --brightness) COMPREPLY=($(compgen -W "1 2 3 4 5" -- "$cur")); return ;;
        --frame-rate) COMPREPLY=($(compgen -W "25 29.97" -- "$cur")); return ;;
        --start | --drive) _filedir -d; return ;;
        --title) _filedir; return ;;
        --target)
            COMPREPLY=($(compgen -W "cd650 cd700 cd800 cd870 dvd-r dvd+r dvd-r-dl dvd+r-dl
                fat32" -- "$cur")); return ;;
        --container) COMPREPLY=($(compgen -W "avi odml mkv mp4 ogg" -- "$cur")); return ;;
        --interleave) COMPREPLY=($(compgen -W "frame second" -- "$cur")); return ;;
        --audio)
            COMPREPLY=($(compgen -W "mp3: mp3vbr: aac: vorbis: ac3: dts: mp2: lpcm:" -- "$cur"))
            compopt -o nospace; return ;;
        --chapters | --parts | --subtitle | --reserve | --video) return ;;
        --time | --cds | --size | --audio | --width | --percent | --film-width | \
            --film-height | --display-width | --depth) return ;;
    esac

    case "$command" in
        "") COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur")) ;;
        bitrate)
            COMPREPLY=($(compgen -W "--time --cds --size --audio --method --width --percent
                --format --movement --brightness --sheet --frame-rate --help" -- "$cur")) ;;
        frame)
            COMPREPLY=($(compgen -W "--film-width --film-height --display-width --percent
                --rule --help" -- "$cur")) ;;
        titles)
            if [[ "$cur" == -* ]]; then
                COMPREPLY=($(compgen -W "--help" -- "$cur"))
            else
                _filedir '@(ifo|IFO)'
            fi ;;
        streams)
            if [[ "$cur" == -* ]]; then
                COMPREPLY=($(compgen -W "--json --help" -- "$cur"))
            else
                _filedir '@(ifo|IFO|iso|ISO)'
            fi ;;
        scan)
            if [[ "$cur" == -* ]]; then
                COMPREPLY=($(compgen -W "--depth -0 --null --help" -- "$cur"))
            else
                _filedir -d
            fi ;;
        discover)
            COMPREPLY=($(compgen -W "--start --depth --no-drives --no-dir --drive --help" \
                -- "$cur")) ;;
        plan)
            COMPREPLY=($(compgen -W "--time --title --chapters --target --parts --container
                --interleave --audio --subtitle --reserve --frame-rate --video --sheet --json
                --help" -- "$cur")) ;;
    esac
} && complete -F _kelmcalc_cli kelmcalc-cli
