#!/usr/bin/perl
# Sets to 0 the owner and the group that a zip keeps of each of its entries, in Info-ZIP's
# extra field 0x7875, in the entry's local header and in the central directory: libarchive
# writes there the numbers of whoever made the zip, so that two users would make two zips of
# one commit. No size changes, and no checksum covers the extra fields.
#   perl senza_id.pl ZIP
use strict;
use warnings;

my $zip = shift or die "usage: senza_id.pl ZIP\n";
open(my $f, '+<:raw', $zip) or die "$zip: $!\n";
my $byte = do { local $/; <$f> };

# The extra fields from $inizio, $lunghezza bytes: each an id, a size and its data.
sub azzera {
    my ($inizio, $lunghezza) = @_;
    my $fine = $inizio + $lunghezza;
    while ($inizio + 4 <= $fine) {
        my ($id, $dimensione) = unpack('v v', substr($byte, $inizio, 4));
        if ($id == 0x7875) {
            # A version, then the owner and the group, each its size in a byte and then it.
            my $dove = $inizio + 5;
            for (1 .. 2) {
                my $n = unpack('C', substr($byte, $dove, 1));
                substr($byte, $dove + 1, $n) = "\0" x $n;
                $dove += 1 + $n;
            }
        }
        $inizio += 4 + $dimensione;
    }
}

my $eocd = rindex($byte, "PK\x05\x06");
die "$zip: not a zip\n" if $eocd < 0;
my ($voci, undef, $centrale) = unpack('v V V', substr($byte, $eocd + 10, 10));
for (1 .. $voci) {
    die "$zip: a broken central directory\n" if substr($byte, $centrale, 4) ne "PK\x01\x02";
    my ($nome, $extra, $commento) = unpack('v v v', substr($byte, $centrale + 28, 6));
    my $locale = unpack('V', substr($byte, $centrale + 42, 4));
    azzera($centrale + 46 + $nome, $extra);
    die "$zip: a broken local header\n" if substr($byte, $locale, 4) ne "PK\x03\x04";
    my ($nome_l, $extra_l) = unpack('v v', substr($byte, $locale + 26, 4));
    azzera($locale + 30 + $nome_l, $extra_l);
    $centrale += 46 + $nome + $extra + $commento;
}
seek($f, 0, 0) or die "$zip: $!\n";
print $f $byte or die "$zip: $!\n";
close($f) or die "$zip: $!\n";
