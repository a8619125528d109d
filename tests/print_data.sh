# Shared by the printing tests: a new installation in $1 with the settings
# of Hill School and class 1, "Math 7", with a complete report set of three
# students dated Jan 5,1994: Ren\x82e Lee (an accented letter stored as code
# page 437 byte 130), Bo Park without a report, and Cy Dunn.
make_print_data() {
  local directory="$1"
  (cd "$directory" && "$binary" --init >/dev/null 2>&1) || fail "--init"
  sed -i '1s/.*/"Hill School","Ms Grey","","","","1993-94","555-1234"\r/' "$directory/mrv3.dat"
  crlf() { for line in "$@"; do printf '%s\r\n' "$line"; done; printf '\032'; }
  crlf '"Math 7","GRADES","","",100,0,0' '3' $'"Ren\x82e Lee"' '"Bo Park"' '"Cy Dunn"' > "$directory/class1"
  local marks='*0*0000000000000000000000000'
  grades() { printf '"%s","",""\n' "$@" | head -8; for _ in $(seq $((8 - $#))); do echo '"","",""'; done; }
  {
    echo '"Jan 5,1994","Hill School","Ms Grey","Line one","Line two","Line three","1993-94","555-1234"'
    for k in $(seq 28); do echo "\"Comment number $k\""; done
    echo '"Math 7","GRADES","","",100,0,0'
    echo '3'
    printf '"Ren\x82e Lee","A"\n'; echo "\"$marks\""; grades 90 80; echo '"Good work",""'
    echo '"Bo Park","R"'
    echo '"Cy Dunn","A"'; echo "\"$marks\""; grades 70; echo '"",""'
  } | sed 's/$/\r/' > "$directory/class1.R1"
  printf '\032' >> "$directory/class1.R1"
}

# From the title screen to the printer-ready prompt of "Print All Class
# Reports" for class 1, report set 1.
to_class_run() {
  type_date
  wait_for "Main Menu"
  tmux_ send-keys -t t "4"
  wait_for "Print Reports from a Class"
  tmux_ send-keys -t t "1"
  wait_for "Report Dates"
  tmux_ send-keys -t t "1"
  wait_for "Print All Class Reports"
  tmux_ send-keys -t t "2"
  wait_for "Please make sure that the printer is ready."
}
