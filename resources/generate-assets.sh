#!/usr/bin/env bash
# Regenerates the program's binary assets under resources/sounds and resources/bitmaps.
# The results are committed: the build embeds them and never runs this script.
# Needs espeak-ng, sox, ImageMagick (convert) and fonts-liberation.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
sounds="$here/sounds"
bitmaps="$here/bitmaps"
bold_font=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf

for tool in espeak-ng sox convert; do
  command -v "$tool" >/dev/null || { echo "generate-assets: $tool is missing" >&2; exit 1; }
done
[ -f "$bold_font" ] || { echo "generate-assets: $bold_font is missing (fonts-liberation)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$sounds" "$bitmaps"

# --- Sounds: resource type 2000, RIFF WAVE PCM mono 8-bit unsigned 11025 Hz, silence trimmed. ---
# -D: no dither, so the same voice gives the same bytes on every run.
to_wave() {  # input.wav output.wav
  sox -D "$1" -r 11025 -c 1 -b 8 -e unsigned-integer "$2" \
      norm -1 silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse
}

say() {  # id text
  espeak-ng -v en-us -s 150 -w "$work/voice.wav" "$2"
  to_wave "$work/voice.wav" "$sounds/2000_$1.wav"
}

units=(zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen
       fifteen sixteen seventeen eighteen nineteen)
for n in "${!units[@]}"; do say $((2213 + n)) "${units[$n]}"; done

tens=(twenty thirty forty fifty sixty seventy eighty ninety)
for n in "${!tens[@]}"; do say $((2233 + n)) "${tens[$n]}"; done

say 2241 "hundred";  say 2242 "thousand"; say 2243 "million";  say 2244 "billion"
say 2245 "positive"; say 2246 "negative"; say 2247 "plus";     say 2248 "minus"
say 2317 "Thank you for playing Karvelon"
say 2319 "The odds of winning are"
say 2320 "Good luck!"
say 2321 "You have matched"
say 2322 "pick";     say 2323 "picks";    say 2324 "in"
say 2325 "play";     say 2326 "plays"

# 2318: a short rising chime, no voice: three plucked notes of a major chord, a little apart.
sox -D -n -r 22050 -c 1 "$work/chime.wav" \
    synth 1.0 pluck C5 pluck E5 pluck G5 delay 0 0.11 0.22 remix - fade 0 1.0 0.4
to_wave "$work/chime.wav" "$sounds/2000_2318.wav"

# --- Bitmaps. ---
# The 16 colours of the classic VGA palette: the logo keeps exactly these, in this order.
vga=('#000000' '#800000' '#008000' '#808000' '#000080' '#800080' '#008080' '#C0C0C0'
     '#808080' '#FF0000' '#00FF00' '#FFFF00' '#0000FF' '#FF00FF' '#00FFFF' '#FFFFFF')
swatches=()
for c in "${vga[@]}"; do swatches+=("xc:$c"); done
convert "${swatches[@]}" +append "$work/vga.png"

# Logo, type 2005 id 20105: 255x63, 4 bits per pixel, 16-colour table, 40-byte info header,
# on the light grey of the main window so it sits flat in the client area.
convert -size 255x63 xc:'#C0C0C0' -font "$bold_font" -pointsize 46 -gravity center \
        -fill '#FFFFFF' -annotate -2-2 Karvelon \
        -fill '#808080' -annotate +2+2 Karvelon \
        -fill '#000080' -annotate +0+0 Karvelon \
        -dither None -remap "$work/vga.png" -type Palette BMP3:"$bitmaps/2005_20105.bmp"
logo_size=$(stat -c %s "$bitmaps/2005_20105.bmp")
[ "$logo_size" -eq 8182 ] || { echo "generate-assets: the logo came out $logo_size bytes, not 8182" >&2; exit 1; }

# Program icon, type 3 id 20102: a blue lottery ball with a K, 32x32 with transparency.
convert -size 32x32 xc:none \
        -fill '#000080' -draw 'circle 15.5,15.5 15.5,0.5' \
        -fill '#2050C0' -draw 'circle 15.5,15.5 15.5,2' \
        -fill '#FFFFFF' -draw 'circle 15.5,15.5 15.5,7.5' \
        -font "$bold_font" -pointsize 13 -fill '#000080' -gravity center -annotate +0+0 K \
        -define png:exclude-chunk=date,time PNG32:"$bitmaps/3_20102.png"

# Help-mode cursor, type 1 id 20106: an arrow with a question mark, hot spot at the arrow's tip.
convert -size 32x32 xc:none \
        -fill '#000000' -stroke '#FFFFFF' -strokewidth 1 \
        -draw 'polygon 1,1 1,17 5,13 8,20 10,19 7,12 12,12' \
        -stroke none -font "$bold_font" -pointsize 15 \
        -fill '#FFFFFF' -annotate +14+15 '?' -fill '#000000' -annotate +13+14 '?' \
        CUR:"$work/help.cur"
# ImageMagick writes it as an icon: mark the file a cursor (type 2 at byte 2) and put the hot
# spot into the directory entry (x at byte 10, y at byte 12, little-endian).
printf '\002\000' | dd of="$work/help.cur" bs=1 seek=2 conv=notrunc status=none
printf '\001\000\001\000' | dd of="$work/help.cur" bs=1 seek=10 conv=notrunc status=none
cp "$work/help.cur" "$bitmaps/1_20106.cur"

# Dialog pictures, type 2. A picture control with id n shows bitmap n + 1000.
# 1903: the message and question dialogs' picture (control 903): an information roundel.
convert -size 36x36 xc:none \
        -fill '#000080' -draw 'circle 17.5,17.5 17.5,0.5' \
        -fill '#2050C0' -draw 'circle 17.5,17.5 17.5,2' \
        -font "$bold_font" -pointsize 26 -fill '#FFFFFF' -gravity center -annotate +0+1 i \
        -define png:exclude-chunk=date,time PNG32:"$bitmaps/2_1903.png"

# 1902: the deletion question's picture (control 902): a warning triangle.
convert -size 36x36 xc:none \
        -fill '#000000' -draw 'polygon 18,1 35,33 1,33' \
        -fill '#FFFF00' -draw 'polygon 18,5 32,31 4,31' \
        -font "$bold_font" -pointsize 20 -fill '#000000' -gravity center -annotate +0+4 '!' \
        -define png:exclude-chunk=date,time PNG32:"$bitmaps/2_1902.png"

# 1118: the printing status window's printer (control 118).
convert -size 26x30 xc:none -stroke '#000000' -strokewidth 1 \
        -fill '#FFFFFF' -draw 'rectangle 6,2 19,13' \
        -fill '#C0C0C0' -draw 'rectangle 1,12 24,24' \
        -fill '#808080' -draw 'rectangle 4,21 21,24' \
        -fill '#FFFFFF' -draw 'rectangle 6,24 19,28' \
        -stroke '#808080' -draw 'line 8,5 17,5' -draw 'line 8,8 17,8' \
        -stroke none -fill '#00C000' -draw 'rectangle 20,15 22,17' \
        -define png:exclude-chunk=date,time PNG32:"$bitmaps/2_1118.png"

# 21118: the About box's picture (the two controls 20118): three lottery balls on a night-blue
# card, 97x96.
convert -size 97x96 xc:none \
        -fill '#000040' -draw 'roundrectangle 0,0 96,95 12,12' \
        -fill '#102880' -draw 'roundrectangle 3,3 93,92 10,10' \
        -fill '#FFD000' -draw 'circle 30,34 30,14' \
        -fill '#E02020' -draw 'circle 66,34 66,14' \
        -fill '#20A040' -draw 'circle 48,66 48,46' \
        -fill '#FFFFFF' -draw 'circle 30,34 30,24' -draw 'circle 66,34 66,24' -draw 'circle 48,66 48,56' \
        -font "$bold_font" -pointsize 13 -fill '#000000' \
        -draw "text 25,39 '7'" -draw "text 58,39 '21'" -draw "text 40,71 '42'" \
        -define png:exclude-chunk=date,time PNG32:"$bitmaps/2_21118.png"

echo "generate-assets: done"
