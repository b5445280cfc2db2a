# Checks of a soak log. Sourced, not run.

# soak_check_log LOG EXIT_CODE ALLOW_LIST: false (with the reasons printed) on a non-zero exit,
# a sanitizer report, or an error or critical log line that no pattern of ALLOW_LIST matches.
soak_check_log() {
  local log="$1" rc="$2" allow="$3" ok=0 patterns unexpected
  if [ "$rc" -ne 0 ]; then
    if [ "$rc" -gt 128 ]; then echo "FAILED: the soak died of signal $((rc - 128))"; else echo "FAILED: the soak exited $rc"; fi
    ok=1
  fi
  if grep -qE 'ERROR: (Address|Leak|Thread|Memory)Sanitizer|runtime error:|SUMMARY: [A-Za-z]+Sanitizer' "$log"; then
    echo "FAILED: sanitizer report:"
    grep -E -m 20 -A 12 'ERROR: [A-Za-z]+Sanitizer|runtime error:' "$log" | sed 's/^/   /'
    ok=1
  fi
  # One extended regular expression a line; '#' starts a comment line.
  patterns="$(grep -vE '^[[:space:]]*(#|$)' "$allow" 2>/dev/null || true)"
  unexpected="$(grep -E '\[(error|critical)\]' "$log" | { if [ -n "$patterns" ]; then grep -vE -e "$patterns"; else cat; fi; } || true)"
  if [ -n "$unexpected" ]; then
    echo "FAILED: unexpected error lines (allow expected ones in $allow):"
    echo "$unexpected" | sort | uniq -c | sort -rn | head -n 20 | sed 's/^/   /'
    ok=1
  fi
  if [ $ok -ne 0 ]; then
    echo "   last lines of $log:"
    tail -n 15 "$log" | sed 's/^/   /'
  fi
  return $ok
}
