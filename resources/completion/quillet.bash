# bash completion for quillet: the verbs, their words, running timers' ids and script file names.
_quillet()
{
    local cur prev words cword
    _init_completion 2>/dev/null || {
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD-1]}
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
    }

    local actions="sleep shutdown restart logout hibernate hybrid-sleep lock run"
    local verbs="$actions list stop postpone preset --help --version --background --new-timer"
    local scripts="${XDG_DATA_HOME:-$HOME/.local/share}/Quillet/Scripts"

    if ((cword == 1)); then
        COMPREPLY=($(compgen -W "$verbs" -- "$cur"))
        return
    fi

    _quillet_ids()
    {
        quillet list 2>/dev/null | awk 'NR > 1 { print $1 }'
    }

    case ${words[1]} in
    sleep | shutdown | restart | logout | hibernate | hybrid-sleep | lock | run)
        local first=2
        if [[ ${words[1]} == run ]]; then
            if ((cword == 2)); then
                local file
                for file in "$scripts"/*.scpt "$scripts"/*.workflow "$scripts"/*.bash "$scripts"/*.sh; do
                    [[ -e $file ]] || continue
                    file=${file##*/}
                    [[ $file == "$cur"* ]] && COMPREPLY+=("$file")
                done
                return
            fi
            first=3
        fi
        if ((cword == first)); then
            COMPREPLY=($(compgen -W "in at every daily when" -- "$cur"))
        elif ((cword == first + 2)) && [[ ${words[first]} == daily ]]; then
            COMPREPLY=($(compgen -W "weekdays weekend mon-fri mon tue wed thu fri sat sun" -- "$cur"))
        elif ((cword == first + 1)) && [[ ${words[first]} == when ]]; then
            # Your programs by name, or a PID.
            COMPREPLY=($(compgen -W "$(ps -u "$(id -u)" -o comm= 2>/dev/null | sort -u)" -- "$cur"))
        elif ((cword == first + 2)) && [[ ${words[first]} == when ]]; then
            COMPREPLY=($(compgen -W "ends" -- "$cur"))
        fi
        ;;
    --new-timer)
        ((cword == 2)) && COMPREPLY=($(compgen -W "relative absolute repeat daily programend" -- "$cur"))
        ;;
    list)
        ((cword == 2)) && COMPREPLY=($(compgen -W "--json" -- "$cur"))
        ;;
    stop)
        ((cword == 2)) && COMPREPLY=($(compgen -W "all $(_quillet_ids)" -- "$cur"))
        ;;
    postpone)
        ((cword == 2)) && COMPREPLY=($(compgen -W "$(_quillet_ids)" -- "$cur"))
        ((cword == 3)) && COMPREPLY=($(compgen -W "5m 10m 30m 1h" -- "$cur"))
        ;;
    esac
} && complete -F _quillet quillet
