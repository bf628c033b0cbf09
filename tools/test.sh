#!/usr/bin/env bash
# Installs the missing packages, builds Velmorandi and runs the whole test suite.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
# ---- Print system for the printing tests ------------------------------------------------
# The printing tests print for real through CUPS: cupsd running, the cups-pdf queue "PDF"
# as the default printer writing its PDFs to $HOME/PDF, two cups-pdf queues that fail on
# purpose: "VelmorandiFerma" (stopped) and "VelmorandiRifiuta" (refusing jobs), and two whose
# default paper is not A4: "VelmorandiA5" by its own setting, "VelmorandiLetter" by the
# user's (lpoptions).
# VELMORANDI_NO_CUPS=1 leaves this out, and the tests that need it then skip.
cups_running() { lpstat -r 2>/dev/null | grep -q 'is running'; }

prepare_printing() {
  local sudo="" ppd out
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  if ! cups_running; then
    $sudo /usr/sbin/cupsd
    for _ in $(seq 1 100); do cups_running && break; sleep 0.2; done
  fi
  cups_running || { echo "test.sh: cupsd did not start" >&2; return 1; }
  # cups-pdf writes into ${HOME}/PDF of the job's owner, HOME as the user database has it.
  out='${HOME}/PDF'
  [ "$(getent passwd "$(id -un)" | cut -d: -f6)" = "$HOME" ] || out="$HOME/PDF"
  grep -qxF "Out $out" /etc/cups/cups-pdf.conf ||
    $sudo sed -i "s|^#*Out .*|Out $out|" /etc/cups/cups-pdf.conf
  ppd=$(lpinfo -m | awk '/cups-pdf\/CUPS-PDF_opt.ppd/ {print $1; exit}')
  [ -n "$ppd" ] || { echo "test.sh: the cups-pdf driver is not installed" >&2; return 1; }
  for queue in PDF VelmorandiFerma VelmorandiRifiuta VelmorandiA5 VelmorandiLetter; do
    $sudo lpadmin -p "$queue" -v cups-pdf:/ -m "$ppd" -E 2>/dev/null
  done
  $sudo lpadmin -p VelmorandiA5 -o PageSize=A5
  lpoptions -p VelmorandiLetter -o media=Letter >/dev/null
  # Rendered through pdftocairo, the printed PDF keeps its text for pdftotext.
  $sudo lpadmin -p PDF -o pdftops-renderer-default=pdftocairo
  $sudo lpadmin -d PDF
  lpoptions -d PDF >/dev/null
  $sudo cupsdisable VelmorandiFerma
  $sudo cupsreject VelmorandiRifiuta
  mkdir -p "$HOME/PDF"
}

if [ "${VELMORANDI_NO_CUPS:-}" != 1 ]; then
  prepare_printing
fi
# ---- end of the print system --------------------------------------------------------------

cd "$VELMORANDI_BUILD"
# The tests on a real X server run alone, as they drive it with real key timing and load
# every core on purpose; a server starved by other work can still miss their waits, so
# only these get a second run.
ctest --output-on-failure --parallel "$(nproc)" -E '^tst_x11_'
ctest --output-on-failure -R '^tst_x11_' --repeat until-pass:2

# The same suite built again with the sanitizers, then the fuzz targets.
if [ "${VELMORANDI_NO_SANITIZE:-}" != 1 ]; then
  bash "$VELMORANDI_ROOT/tools/sanitizers.sh"
fi
